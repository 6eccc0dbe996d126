/*
 * Lays text out in two passes. Lay() cuts the styled runs into atoms (word fragments, spaces,
 * breaks) and feeds them to a LineBuilder, which places pieces from x = 0 and records where each
 * line starts, ends and how wide it is. Finish() then shifts the pieces by the alignment, which
 * has to wait because the vertical offset depends on the number of lines. Widths come from the
 * caller's measure function, and the atoms are views into the runs.
 */
#include "engine/ui/RichTextLayout.h"

#include "engine/core/RichText.h"

namespace engine {

namespace {

// Byte length of the UTF-8 character at the start of `text`, which must not be empty. A byte that
// cannot start a character counts as 1, so a caller stepping through broken text still moves
// forward.
size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 1;
    // A character cut off at the end of the text takes only the bytes that are left.
    return std::min(length, text.size());
}

// A word fragment, a run of spaces or a line break, in one style.
struct Atom {
    std::string_view text;
    // Points into the vector of runs, as `text` does into a run's string, so the runs must outlive
    // the atoms and stay unmoved.
    const RichTextRun* style = nullptr;
    enum Kind { Word, Space, Break } kind = Word;
};

// Each run is cut separately, so "<b>Sub</b>scribers" gives two Word atoms in a row; Lay() joins
// them again for wrapping. Two breaks in a row stay two atoms, which keeps the empty line between
// them.
std::vector<Atom> SplitAtoms(const std::vector<RichTextRun>& runs) {
    std::vector<Atom> atoms;
    for (const RichTextRun& run : runs) {
        std::string_view rest = run.text;
        while (!rest.empty()) {
            Atom atom;
            atom.style = &run;
            size_t length = 0;
            if (rest[0] == '\n') {
                atom.kind = Atom::Break;
                length = 1;
            } else if (rest[0] == ' ') {
                atom.kind = Atom::Space;
                length = rest.find_first_not_of(' ');
            } else {
                length = rest.find_first_of(" \n");
            }
            // Both searches return npos when the run ends first; this turns it into the rest of
            // the run.
            length = std::min(length, rest.size());
            atom.text = rest.substr(0, length);
            atoms.push_back(atom);
            rest.remove_prefix(length);
        }
    }
    return atoms;
}

// Collects pieces line by line. The open line is everything in `_pieces` from `_lineStart` on, and
// `_x` is its width so far, trailing spaces included. Call Finish() once, last: it closes the open
// line and moves the pieces out.
class LineBuilder {
public:
    LineBuilder(const RichTextLayout::Settings& settings, const RichTextLayout::Measure& measure)
        : _settings(settings), _measure(measure) {}

    float Width(const Atom& atom) const { return Width(atom.text, *atom.style); }
    float Width(std::string_view text, const RichTextRun& style) const {
        return _measure(text, style.bold, _settings.fontSize);
    }
    float x() const { return _x; }
    bool LineEmpty() const { return _lineStart == _pieces.size(); }

    void Add(std::string_view text, const RichTextRun& style, float width) {
        if (!LineEmpty()) {
            TextPiece& last = _pieces.back();
            // Text in the same style joins the piece before it, so a line in one style ends up as
            // one piece. The colours are compared only when both have one, as the value means
            // nothing without `hasColor`.
            if (last.bold == style.bold && last.italic == style.italic && last.hasColor == style.hasColor &&
                (!style.hasColor || last.color == style.color)) {
                last.text.append(text);
                last.width += width;
                _x += width;
                return;
            }
        }
        TextPiece piece;
        piece.text = std::string(text);
        piece.bold = style.bold;
        piece.italic = style.italic;
        piece.hasColor = style.hasColor;
        piece.color = style.color;
        // Relative to an unaligned line for now: x counts from the line's start and y from the
        // number of lines already closed. Finish() adds the offsets.
        piece.position = {_x, static_cast<float>(_lines.size()) * _settings.lineHeight};
        piece.width = width;
        _pieces.push_back(std::move(piece));
        _x += width;
    }

    // Ends the line; trailing spaces do not count towards its width when aligning.
    void EndLine() {
        float width = _x;
        // Walks back over the pieces because trailing spaces may span several styles. A piece of
        // nothing but spaces loses its whole width and the search goes on; the first piece with
        // other text loses just its tail and ends it.
        for (size_t i = _pieces.size(); i > _lineStart; --i) {
            TextPiece& piece = _pieces[i - 1];
            const size_t kept = piece.text.find_last_not_of(' ');
            if (kept == std::string::npos) {
                width -= piece.width;
                continue;
            }
            if (kept + 1 < piece.text.size()) {
                // Only this piece's trailing spaces go; measure them in its own style.
                RichTextRun style;
                style.bold = piece.bold;
                width -=
                    _measure(std::string_view(piece.text).substr(kept + 1), style.bold, _settings.fontSize);
            }
            break;
        }
        // `end` is one past the last piece. The spaces stay in the pieces and only the recorded
        // width leaves them out, so "ab  " is centred as "ab".
        _lines.push_back({_lineStart, _pieces.size(), width});
        _lineStart = _pieces.size();
        _x = 0.0f;
    }

    TextLayout Finish() {
        const bool endsOnBreak = _endsOnBreak;
        // Closes the line still open, so an empty text has one line and a text ending in a break
        // has an empty last one.
        EndLine();
        TextLayout layout;
        layout.lineCount = static_cast<int>(_lines.size());
        const glm::vec2 factors = RichTextLayout::AlignmentFactors(_settings.alignment);
        // Negative for middle and lower alignment when the lines are taller than the box; the text
        // then sticks out at the top.
        const float top =
            (_settings.boxSize.y - static_cast<float>(_lines.size()) * _settings.lineHeight) * factors.y;
        for (size_t line = 0; line < _lines.size(); ++line) {
            const float left = (_settings.boxSize.x - _lines[line].width) * factors.x;
            for (size_t i = _lines[line].begin; i < _lines[line].end; ++i) {
                _pieces[i].position += glm::vec2(left, top);
            }
            if (line + 1 == _lines.size()) {
                layout.caret = {left + (endsOnBreak ? 0.0f : _lines[line].width),
                                top + static_cast<float>(line) * _settings.lineHeight};
                // A caret after typed spaces sits after them.
                if (!endsOnBreak && _lines[line].end > _lines[line].begin) {
                    const TextPiece& last = _pieces[_lines[line].end - 1];
                    // The line's recorded width lacks the trailing spaces, but the last piece's
                    // own width has them.
                    layout.caret.x = last.position.x + last.width;
                }
            }
        }
        layout.pieces = std::move(_pieces);
        return layout;
    }

    void MarkBreak(bool isBreak) { _endsOnBreak = isBreak; }

private:
    struct Line {
        size_t begin;
        size_t end;
        float width;
    };
    // Held by reference: the settings and the measure function must live as long as the builder.
    const RichTextLayout::Settings& _settings;
    const RichTextLayout::Measure& _measure;
    std::vector<TextPiece> _pieces;
    std::vector<Line> _lines;
    size_t _lineStart = 0;
    float _x = 0.0f;
    bool _endsOnBreak = false;
};

}  // namespace

glm::vec2 RichTextLayout::AlignmentFactors(TextAlignment alignment) {
    // Relies on the alignments being numbered row by row, three to a row: index 5 gives column 2
    // and row 1, hence (1, 0.5).
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

TextLayout RichTextLayout::Lay(std::string_view richText, const Settings& settings, const Measure& measure) {
    const std::vector<RichTextRun> runs = RichText::Runs(richText);
    const std::vector<Atom> atoms = SplitAtoms(runs);
    // A box without a width would force a break before nearly every character, so it turns
    // wrapping off.
    const bool wrap = settings.wrap && settings.boxSize.x > 0.0f;
    LineBuilder lines(settings, measure);
    size_t i = 0;
    while (i < atoms.size()) {
        const Atom& atom = atoms[i];
        // Set for each atom, so at the end it tells whether the last one was a break.
        lines.MarkBreak(atom.kind == Atom::Break);
        if (atom.kind == Atom::Break) {
            lines.EndLine();
            ++i;
            continue;
        }
        if (atom.kind == Atom::Space) {
            // Spaces never start a new line; they may run past the box edge, and EndLine() leaves
            // them out of the width.
            lines.Add(atom.text, *atom.style, lines.Width(atom));
            ++i;
            continue;
        }
        // A word may change style part-way ("<b>Sub</b>scribers"): it wraps as one.
        size_t end = i;
        float width = 0.0f;
        while (end < atoms.size() && atoms[end].kind == Atom::Word) {
            width += lines.Width(atoms[end]);
            ++end;
        }
        // In a box 100 wide with 70 used, a word of 40 moves to a new line. On an empty line a
        // break would gain nothing, so an overlong word goes on to the splitting below.
        if (wrap && !lines.LineEmpty() && lines.x() + width > settings.boxSize.x) {
            lines.EndLine();
        }
        for (; i < end; ++i) {
            const Atom& part = atoms[i];
            // Tested again for each part: the earlier fragments of an overlong word may fit while
            // a later one has to be split.
            if (!wrap || lines.x() + width <= settings.boxSize.x) {
                lines.Add(part.text, *part.style, lines.Width(part));
                continue;
            }
            // Too long for any line: break it between characters.
            std::string_view rest = part.text;
            while (!rest.empty()) {
                const size_t length = CharacterLength(rest);
                const float charWidth = lines.Width(rest.substr(0, length), *part.style);
                // A character wider than the box is still placed when the line is empty; otherwise
                // the loop would add empty lines without end.
                if (!lines.LineEmpty() && lines.x() + charWidth > settings.boxSize.x) {
                    lines.EndLine();
                }
                lines.Add(rest.substr(0, length), *part.style, charWidth);
                rest.remove_prefix(length);
            }
        }
    }
    return lines.Finish();
}

}  // namespace engine
