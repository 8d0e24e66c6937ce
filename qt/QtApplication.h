#pragma once

namespace toolkit::qt {

// Style and fonts the window expects: the Windows face names it asks for are
// mapped onto the Japanese faces installed here, and used as they are where
// they exist.
void PrepareApplication();

// Qt's own texts, as in its dialogs, from its Japanese translation.
void LoadJapaneseTranslations();

}  // namespace toolkit::qt
