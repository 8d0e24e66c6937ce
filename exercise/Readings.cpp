#include "exercise/Readings.h"

#include <algorithm>
#include <vector>

#include "toolkit/Ruby.h"

namespace exercise {

namespace {

struct Reading {
    std::string_view word, reading;
};

// The words of this program's texts. Longer words come before the words
// they begin with, so that 展開図 is read whole, not as 展 and 開 and 図.
constexpr Reading kReadings[] = {
    {"中点連結定理", "ちゅうてんれんけつていり"},
    {"二等辺三角形", "にとうへんさんかくけい"},
    {"直角三角形", "ちょっかくさんかくけい"},
    {"正三角形", "せいさんかくけい"},
    {"最短距離", "さいたんきょり"},
    {"説明書", "せつめいしょ"},
    {"英数字", "えいすうじ"},
    {"小文字", "こもじ"},
    {"正四面体", "せいしめんたい"},
    {"正四角錐", "せいしかくすい"},
    {"一直線上", "いっちょくせんじょう"},
    {"初期画面", "しょきがめん"},
    {"三角形", "さんかくけい"},
    {"三角柱", "さんかくちゅう"},
    {"中心角", "ちゅうしんかく"},
    {"直方体", "ちょくほうたい"},
    {"対角線", "たいかくせん"},
    {"展開図", "てんかいず"},
    {"長方形", "ちょうほうけい"},
    {"表面上", "ひょうめんじょう"},
    {"中点", "ちゅうてん"},
    {"面積", "めんせき"},
    {"対称", "たいしょう"},
    {"半分", "はんぶん"},
    {"入試", "にゅうし"},
    {"定番", "ていばん"},
    {"予想", "よそう"},
    {"以上", "いじょう"},
    {"保存", "ほぞん"},
    {"側面", "そくめん"},
    {"共有", "きょうゆう"},
    {"円周", "えんしゅう"},
    {"円柱", "えんちゅう"},
    {"円錐", "えんすい"},
    {"半径", "はんけい"},
    {"各辺", "かくへん"},
    {"回数", "かいすう"},
    {"地図", "ちず"},
    {"垂線", "すいせん"},
    {"変更", "へんこう"},
    {"底面", "ていめん"},
    {"授業", "じゅぎょう"},
    {"最短", "さいたん"},
    {"本当", "ほんとう"},
    {"横切", "よこぎ"},
    {"母線", "ぼせん"},
    {"画像", "がぞう"},
    {"直線", "ちょくせん"},
    {"線分", "せんぶん"},
    {"真上", "まうえ"},
    {"立体", "りったい"},
    {"表示", "ひょうじ"},
    {"表面", "ひょうめん"},
    {"視点", "してん"},
    {"切替", "きりかえ"},
    {"角度", "かくど"},
    {"課題", "かだい"},
    {"辺上", "へんじょう"},
    {"頂点", "ちょうてん"},
    {"距離", "きょり"},
    {"交点", "こうてん"},
    {"直径", "ちょっけい"},
    {"状態", "じょうたい"},
    {"寸法", "すんぽう"},
    {"一度", "いちど"},
    {"位置", "いち"},
    {"先生", "せんせい"},
    {"名前", "なまえ"},
    {"区切", "くぎ"},
    {"半角", "はんかく"},
    {"番号", "ばんごう"},
    {"問題", "もんだい"},
    {"場所", "ばしょ"},
    {"文字", "もじ"},
    {"英字", "えいじ"},
    {"指定", "してい"},
    {"教材", "きょうざい"},
    {"整数", "せいすう"},
    {"生徒", "せいと"},
    {"端末", "たんまつ"},
    {"部分", "ぶぶん"},
    {"以下", "いか"},
    {"上", "うえ"},
    {"下", "した"},
    {"中", "なか"},
    {"分", "ぶん"},
    {"同", "おな"},
    {"周", "しゅう"},
    {"元", "もと"},
    {"和", "わ"},
    {"回", "かい"},
    {"図", "ず"},
    {"外", "そと"},
    {"大", "おお"},
    {"小", "ちい"},
    {"巻", "ま"},
    {"帯", "おび"},
    {"度", "ど"},
    {"弦", "げん"},
    {"形", "かたち"},
    {"戻", "もど"},
    {"折", "お"},
    {"探", "さが"},
    {"曲", "ま"},
    {"替", "か"},
    {"本", "ほん"},
    {"横", "よこ"},
    {"短", "みじか"},
    {"約", "やく"},
    {"結", "むす"},
    {"線", "せん"},
    {"見", "み"},
    {"切", "き"},
    {"赤", "あか"},
    {"辺", "へん"},
    {"通", "とお"},
    {"道", "みち"},
    {"選", "えら"},
    {"長", "なが"},
    {"開", "ひら"},
    {"面", "めん"},
    {"点", "てん"},
    {"高", "たか"},
    {"体", "たい"},
    {"角", "かく"},
    {"柱", "ちゅう"},
    {"差", "さ"},
    {"作", "つく"},
    {"方", "かた"},
    {"使", "つか"},
    {"例", "れい"},
    {"先", "さき"},
    {"入", "い"},
    {"動", "うご"},
    {"変", "か"},
    {"始", "はじ"},
    {"数", "かず"},
    {"思", "おも"},
    {"書", "か"},
    {"置", "お"},
    {"要", "い"},
    {"運", "はこ"},
    {"閉", "と"},
    {"知", "し"},
    {"次", "つぎ"},
    {"決", "き"},
    {"欄", "らん"},
    {"枚", "まい"},
    {"円", "えん"},
    {"逆", "ぎゃく"},
    {"縦", "たて"},
};

constexpr std::string_view kOpen = "《", kClose = "》";

// The length in bytes of the UTF-8 character that begins at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

// A counter of the は row after a number, as the number's last sound
// changes it: 3本 さんぼん, 1本 いっぽん, 2本 にほん.
struct Counter {
    std::string_view word, plain, voiced, halfVoiced;
};

constexpr Counter kCounters[] = {
    {"本", "ほん", "ぼん", "ぽん"},
};

// How the number that ends `before` sounds into the counter: ぽ after the
// small っ of いっ, ろっ, はっ, じゅっ and ひゃっ (1, 6, 8, tens and
// hundreds); ぼ after ん of さん, せん and まん (3, thousands and ten
// thousands); ほ after the rest, 億 and beyond included.
std::string_view CounterAfter(std::string_view before, const Counter& counter) {
    const std::size_t start = before.find_last_not_of("0123456789") + 1;
    const std::string_view digits = before.substr(start);
    const std::size_t last = digits.find_last_not_of('0');
    if (last == std::string_view::npos) return counter.plain;  // 0 or no number
    const std::size_t zeros = digits.size() - 1 - last;
    switch (zeros) {
        case 0: {
            const char d = digits[last];
            if (d == '1' || d == '6' || d == '8') return counter.halfVoiced;
            return d == '3' ? counter.voiced : counter.plain;
        }
        case 1:
        case 2:
            return counter.halfVoiced;
        default:
            return zeros < 8 ? counter.voiced : counter.plain;
    }
}

// A word that reads otherwise after what stands before it: 上 after a
// letter is a place on it (辺BF上, へんビーエフじょう), 形 after ひし is がた,
// and a counter changes after a number.
std::string_view ReadingAt(std::string_view text, std::size_t at, const Reading& found) {
    const std::string_view before = text.substr(0, at);
    const char last = before.empty() ? '\0' : before.back();
    for (const Counter& counter : kCounters)
        if (found.word == counter.word && last >= '0' && last <= '9')
            return CounterAfter(before, counter);
    if (found.word == "上" && ((last >= 'A' && last <= 'Z') || before.ends_with("′")))
        return "じょう";
    if (found.word == "形" && before.ends_with("ひし")) return "がた";
    return found.reading;
}

}  // namespace

std::string WithReadings(std::string_view text) {
    if (toolkit::HasRuby(text)) return std::string(text);
    std::string read;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const Reading* found = nullptr;
        for (const Reading& r : kReadings) {
            if (!rest.starts_with(r.word)) continue;
            found = &r;
            break;
        }
        if (found == nullptr) {
            const std::size_t length = CharacterLength(text, at);
            read += rest.substr(0, length);
            at += length;
            continue;
        }
        read += found->word;
        read += kOpen;
        read += ReadingAt(text, at, *found);
        read += kClose;
        at += found->word.size();
    }
    return read;
}

}  // namespace exercise
