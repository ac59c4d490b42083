// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: checks the six topic lists of the question bank and writes them into a C++
// source file, so that the program needs no file at run time.
//
//   bank_embed OUTPUT.cpp LIST1.txt [LIST2.txt ...]
//
// A malformed record stops the build with "file:line: message".

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Problem {
    std::size_t line;
    std::string message;
};

// Why the text is not well-formed UTF-8, or an empty text when it is. Overlong forms, UTF-16
// surrogates and code points above U+10FFFF are refused as the standard requires.
std::string Utf8Problem(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        if (length == 0) return "a byte that cannot start a UTF-8 character";
        if (i + length > text.size()) return "a UTF-8 character cut off at the end";
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return "a UTF-8 character cut off";
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length]) return "an overlong UTF-8 sequence";
        if (code >= 0xD800 && code <= 0xDFFF) return "a UTF-16 surrogate written as UTF-8";
        if (code > 0x10FFFF) return "a code point above U+10FFFF";
        i += length;
    }
    return {};
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<Problem> CheckList(const std::string& text) {
    std::vector<Problem> problems;
    if (text.empty()) return {{1, "the list is empty"}};
    if (text.back() != '\n') problems.push_back({0, "the last line has no line break"});
    // A byte-order mark would become part of the first question.
    if (text.starts_with("\xEF\xBB\xBF")) problems.push_back({1, "byte-order mark at the start"});
    std::size_t lineNo = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        ++lineNo;
        if (line.find('\r') != std::string::npos) {
            problems.push_back({lineNo, "carriage return in the record"});
        }
        if (line.find('\0') != std::string::npos) problems.push_back({lineNo, "NUL byte"});
        if (const std::string problem = Utf8Problem(line); !problem.empty()) {
            problems.push_back({lineNo, "the record is not valid UTF-8: " + problem});
        }
        std::vector<std::string> fields(1);
        for (char c : line) {
            if (c == '*') {
                fields.emplace_back();
            } else {
                fields.back() += c;
            }
        }
        if (fields.size() != 5) {
            problems.push_back({lineNo, "expected 5 fields separated by '*', found " +
                                            std::to_string(fields.size())});
            continue;
        }
        const std::string right = Trim(fields[4]);
        if (right != "1" && right != "2" && right != "3") {
            problems.push_back({lineNo, "field 5 must be 1, 2 or 3, found '" + fields[4] + "'"});
        }
    }
    // The missing final line break belongs to the last line.
    for (auto& problem : problems) {
        if (problem.line == 0) problem.line = lineNo;
    }
    return problems;
}

std::string CppLiteral(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n\"\n    \"";
                break;
            default:
                out += c;
        }
    }
    out += '"';
    return out;
}

struct TopicList {
    std::string path;
    std::string text;
};

// Reads every list; a file that cannot be read is reported and left out.
bool ReadLists(const std::vector<std::string>& paths, std::vector<TopicList>& lists) {
    bool ok = true;
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << path << ": error: cannot read the file\n";
            ok = false;
            continue;
        }
        lists.push_back({path, {std::istreambuf_iterator<char>(in), {}}});
    }
    return ok;
}

// Reports every malformed record of every list as "file:line: error: message".
bool CheckLists(const std::vector<TopicList>& lists) {
    bool ok = true;
    for (const TopicList& list : lists) {
        for (const auto& problem : CheckList(list.text)) {
            std::cerr << list.path << ':' << problem.line << ": error: " << problem.message << '\n';
            ok = false;
        }
    }
    return ok;
}

// The C++ source that holds the lists: BankListText(n) gives list n, counted from 1.
std::string GenerateSource(const std::vector<TopicList>& lists) {
    std::ostringstream source;
    source << "// Generated by bank_embed from the topic lists res/DataMemo*.txt. Do not edit.\n"
              "#include \"engine/Bank.h\"\n\n"
              "namespace {\n";
    for (std::size_t i = 0; i < lists.size(); ++i) {
        source << "constexpr char kList" << i + 1 << "[] =\n    " << CppLiteral(lists[i].text)
               << ";\n";
    }
    source << "}  // namespace\n\n"
              "std::string_view BankListText(int topic) {\n"
              "    switch (topic) {\n";
    for (std::size_t i = 0; i < lists.size(); ++i) {
        source << "        case " << i + 1 << ": return {kList" << i + 1 << ", sizeof kList"
               << i + 1 << " - 1};\n";
    }
    source << "    }\n    return {};\n}\n";
    return source.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: bank_embed OUTPUT.cpp LIST1.txt [LIST2.txt ...]\n";
        return 2;
    }
    const std::string output = argv[1];
    std::vector<TopicList> lists;
    const bool read = ReadLists({argv + 2, argv + argc}, lists);
    if (!CheckLists(lists) || !read) return 1;

    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << GenerateSource(lists);
    if (!out) {
        std::cerr << output << ": error: cannot write the file\n";
        return 1;
    }
    return 0;
}
