#include "toolkit/Faces.h"

namespace toolkit {

namespace {

constexpr const char* kPGothicStandIns[] = {"MS PGothic",    "Hiragino Kaku Gothic ProN",
                                            "Hiragino Sans", "Noto Sans CJK JP",
                                            "Noto Sans JP",  "Meiryo",
                                            "IPAPGothic",    "IPA Pゴシック"};
constexpr const char* kGothicStandIns[] = {"MS Gothic",
                                           "Osaka-Mono",
                                           "Hiragino Kaku Gothic ProN",
                                           "Noto Sans Mono CJK JP",
                                           "Noto Sans CJK JP",
                                           "IPAGothic",
                                           "IPAゴシック"};
constexpr const char* kPopStandIns[] = {
    "HGSSoeiKakupoptai", "Hiragino Maru Gothic ProN", "Hiragino Maru Gothic Pro",
    "MotoyaLMaru",       "モトヤLマルベリ3等幅",      "Noto Sans CJK JP",
    "IPAPGothic"};

// A face every pupil reads easily. Debian has Morisawa's; the iPad and
// Windows have UD Digi Kyokasho, which the page falls back to.
constexpr const char* kUdStandIns[] = {"BIZ UDPGothic",
                                       "BIZ UDGothic",
                                       "UD デジタル 教科書体 NK-R",
                                       "UD Digi Kyokasho NK-R",
                                       "UD デジタル 教科書体 N-R",
                                       "UD Digi Kyokasho N-R",
                                       "Hiragino Sans",
                                       "Noto Sans CJK JP"};

// Each row's span points into an array above, so reordering an array reorders the CSS list.
constexpr FaceFamily kFamilies[] = {
    {"ＭＳ Ｐゴシック", kPGothicStandIns, "sans-serif"},
    {"ＭＳ ゴシック", kGothicStandIns, "monospace"},
    {"HGS創英角ﾎﾟｯﾌﾟ体", kPopStandIns, "sans-serif"},
    {kUdFace, kUdStandIns, "sans-serif"},
};

std::string Quoted(const std::string& name) {
    std::string quoted = "'";
    for (const char c : name) {
        // A quote or backslash inside the name would end or alter the CSS string, so each gets a
        // backslash: It's becomes 'It\'s'. Going byte by byte does not break UTF-8, whose
        // multibyte characters hold no ASCII bytes.
        if (c == '\'' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

}  // namespace

std::span<const FaceFamily> FaceFamilies() {
    return kFamilies;
}

std::string CssFamily(const std::string& face) {
    for (const FaceFamily& family : kFamilies) {
        // Compares the text exactly, so a half-width spelling of a full-width name does not match.
        if (face != family.face) continue;
        std::string list = Quoted(face);
        for (const char* standIn : family.standIns) {
            list += ',';
            list += Quoted(standIn);
        }
        list += ',';
        list += family.generic;
        return list;
    }
    return Quoted(face) + ",sans-serif";
}

}  // namespace toolkit
