// Ruby as Japanese texts write it, the reading in 《》 after the run of kanji
// it belongs to: "直方体《ちょくほうたい》の" is the word 直方体 read ちょくほうたい,
// then の. Every front end and the panel set a text from these pieces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

struct RubyPiece {
    std::string word;
    std::string reading;  // empty for a piece without one
};

std::vector<RubyPiece> RubyPieces(std::string_view text);

// The words alone, their readings left out.
std::string RubyWords(std::string_view text);

// Whether the text holds a reading at all.
bool HasRuby(std::string_view text);

}  // namespace toolkit
