/*
 * Breaks text into lines for a pixel box and looks for the largest size, from the asked one down,
 * at which they fit. LayOutText splits the text into paragraphs once, then AtSize fills lines with
 * their pieces, measured by Font, again for each size tried. The bytes are read as UTF-8.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/render/font.h"

namespace engine {
namespace {

// Slack for rounding in the box's pixel size.
constexpr float kSlack = 0.5f;

// One unbreakable piece of a paragraph and whether a space stands before it.
struct Piece {
    std::string text;
    bool spaceBefore = false;
};

// Expects a lead byte. The caller caps the result at the bytes left, so a sequence cut off at the
// end is not read past it.
size_t CodePointLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Joins the payload bits: the bytes E4 B8 AD give 4 << 12 | 0x38 << 6 | 0x2D = 0x4E2D.
char32_t DecodeAt(const std::string& s, size_t i, size_t length) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]) & 0x3F; };
    const auto lead = static_cast<unsigned char>(s[i]);
    switch (length) {
        case 2:
            return (lead & 0x1F) << 6 | byte(1);
        case 3:
            return (lead & 0x0F) << 12 | byte(1) << 6 | byte(2);
        case 4:
            return (lead & 0x07) << 18 | byte(1) << 12 | byte(2) << 6 | byte(3);
        default:
            return lead;
    }
}

// Chinese and Japanese run their words together: a line may break before or after any of
// these characters (ideographs, kana, their punctuation and full-width forms).
bool BreaksAround(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Splits "well-known fact" into "well-", "known" and "fact", only the last with spaceBefore. A run
// of spaces leaves one flag, and spaces at the paragraph's ends are lost. A hyphen with no open
// piece starts one, so "-5" stays whole.
std::vector<Piece> Pieces(const std::string& paragraph) {
    std::vector<Piece> pieces;
    bool space = false;
    auto start = [&] {
        pieces.push_back({{}, space && !pieces.empty()});
        space = false;
    };
    bool open = false;  // the last piece takes more characters
    for (size_t i = 0; i < paragraph.size();) {
        const size_t length = std::min(CodePointLength(static_cast<unsigned char>(paragraph[i])),
                                       paragraph.size() - i);
        const char32_t c = DecodeAt(paragraph, i, length);
        if (c == ' ') {
            space = true;
            open = false;
        } else if (c == '-' && open) {
            // A compound's hyphen ends its piece: the line may break after it.
            pieces.back().text += '-';
            open = false;
        } else if (BreaksAround(c)) {
            start();
            pieces.back().text.append(paragraph, i, length);
            open = false;
        } else {
            if (!open || space) start();
            pieces.back().text.append(paragraph, i, length);
            open = true;
        }
        i += length;
    }
    return pieces;
}

std::vector<std::string> Paragraphs(const std::string& text) {
    // Starting with one paragraph gives empty text one empty line, and a closing line break an
    // empty last one.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// The lines at one size; `fits` is false when a piece alone is wider than the box.
TextLayout AtSize(const std::vector<std::string>& paragraphs, const TextFit& fit, int size) {
    TextLayout layout;
    layout.pixelSize = size;
    const float width = fit.box.x + kSlack;
    for (const std::string& paragraph : paragraphs) {
        if (!fit.wrap) {
            layout.lines.push_back(paragraph);
            continue;
        }
        std::string line;
        for (const Piece& piece : Pieces(paragraph)) {
            // The first piece on a line is taken unmeasured and without its space. If it is too
            // wide, the width test at the end clears fits.
            if (line.empty()) {
                line = piece.text;
                continue;
            }
            std::string longer = line + (piece.spaceBefore ? " " : "") + piece.text;
            if (Font::LineWidth(longer, size) <= width) {
                line = std::move(longer);
            } else {
                layout.lines.push_back(std::move(line));
                line = piece.text;
            }
        }
        // Also runs for a paragraph without pieces, which keeps blank lines.
        layout.lines.push_back(std::move(line));
    }
    for (const std::string& line : layout.lines)
        layout.size.x = std::max(layout.size.x, Font::LineWidth(line, size));
    const auto n = static_cast<float>(layout.lines.size());
    // One line's size plus a skip for each further line: at size 20 with a skip of 24, three lines
    // are 20 + 48 = 68 high.
    layout.size.y = static_cast<float>(size) + (n - 1) * Font::LineSkip(size);
    layout.fits = layout.size.x <= width && layout.size.y <= fit.box.y + kSlack;
    return layout;
}

}  // namespace

std::string TextLayout::Joined() const {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        out += lines[i];
    }
    return out;
}

TextLayout LayOutText(const std::string& text, const TextFit& fit) {
    const std::vector<std::string> paragraphs = Paragraphs(text);
    // A minimum above the asked size is lowered to it, so that the asked size is still tried.
    const int smallest = fit.shrink ? std::min(fit.minPixelSize, fit.pixelSize) : fit.pixelSize;
    TextLayout layout;
    // Lines are broken anew at each size, as smaller letters may need fewer of them. From 21 down
    // to 15 there are at most seven tries, and if none fits, the last is returned with fits false.
    for (int size = fit.pixelSize; size >= std::max(smallest, 1); --size) {
        layout = AtSize(paragraphs, fit, size);
        if (layout.fits) break;
    }
    return layout;
}

}  // namespace engine
