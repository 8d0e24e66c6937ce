// ふりがな: the reading of every kanji word of the task, the hints and the
// panel, written after it in 《》 as Japanese texts mark ruby:
// "直方体《ちょくほうたい》の頂点《ちょうてん》A" (toolkit/Ruby.h takes it apart;
// toolkit::RubyWords gives the words back without it).
#pragma once

#include <string>
#include <string_view>

namespace exercise {

// The text with a reading after each kanji word; a text that already has
// readings is left as it is.
std::string WithReadings(std::string_view text);

}  // namespace exercise
