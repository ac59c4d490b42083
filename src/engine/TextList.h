// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An ordered list of text lines: the topic lists of the bank, the pool and the run list.
// Positions count from 0. Reading outside the list gives an empty text, and deleting outside
// it changes nothing, so a position one step past either end of a run is harmless.
//
// Lines are immutable and shared between lists: joining topic lists into a pool and drawing
// a record from the pool into the run list pass lines on without copying their text.
class TextList {
public:
    TextList() = default;
    explicit TextList(std::string_view text) { SetText(text); }

    int Count() const { return static_cast<int>(Settled().size()); }
    const std::string& Line(int index) const;
    void Add(std::string line);
    void Delete(int index);
    void Clear();

    // Appends all lines of the other list: the same as joining the two whole texts.
    void Append(const TextList& other);
    // Removes the line and appends it to the target list. The last line takes the removed
    // one's place, so the others do not move up one by one: for lists whose order does not
    // matter, such as the pool of a draw. Outside the list nothing changes.
    void MoveLineTo(int index, TextList& target);

    // The whole text: every line followed by a line break.
    std::string Text() const;
    // Replaces the lines by those of the text; a final line break ends the last line and does
    // not start an empty one. "\r\n" counts as one line break.
    void SetText(std::string_view text);
    // The same as SetText for a text that lasts as long as the program, such as a topic list
    // built into it, except that the text is split only when the list is first used: the bank
    // takes no memory of its own until a run draws from it.
    void SetLastingText(std::string_view text);

    // A copy of the lines, in order.
    std::vector<std::string> Lines() const;

private:
    using SharedLine = std::shared_ptr<const std::string>;

    bool Contains(int index) const { return index >= 0 && index < Count(); }
    // The lines, once a lasting text still waiting has been split into them.
    std::vector<SharedLine>& Settled() const;

    // Split on first use, which may be a read: hence mutable.
    mutable std::vector<SharedLine> lines_;
    mutable std::string_view waiting_;
};
