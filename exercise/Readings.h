// ふりがな: the reading of every kanji word of the task, the hints and the
// panel, written after it in 《》 as Japanese texts mark ruby:
// "直方体《ちょくほうたい》の頂点《ちょうてん》A". The front ends set the reading
// small above its word.
#pragma once

#include <string>
#include <string_view>

namespace exercise {

// The text with a reading after each kanji word; a text that already has
// readings is left as it is.
std::string WithReadings(std::string_view text);

// The text without its readings.
std::string WithoutReadings(std::string_view text);

}  // namespace exercise
