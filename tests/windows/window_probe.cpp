// SPDX-License-Identifier: GPL-3.0-or-later
// A test helper for program_test.sh: prints what the Windows program's visible windows show, as
// the Windows API reads it, in UTF-8 on standard output. For each visible top-level window of
// the program's window class one line
//     window<TAB>client width x height<TAB>caption
// then one line per child control, in their order (the Tab order):
//     control<TAB>class<TAB>flags<TAB>text
// where flags are "v" (visible), "e" (enabled) and "c" (checked), each or "-". For each visible
// message box of the program one line
//     box<TAB>number of icons shown<TAB>caption
// then its controls as above.
// clang-format off
#include <windows.h>
// clang-format on

#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return name;
}

std::string output;

BOOL CALLBACK AddControl(HWND control, LPARAM) {
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    std::string flags;
    flags += (style & WS_VISIBLE) != 0 ? 'v' : '-';
    flags += IsWindowEnabled(control) != FALSE ? 'e' : '-';
    flags +=
        SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED && ClassOf(control) == L"Button"
            ? 'c'
            : '-';
    output +=
        "control\t" + Utf8(ClassOf(control)) + "\t" + flags + "\t" + Utf8(TextOf(control)) + "\n";
    return TRUE;
}

BOOL CALLBACK CountIcon(HWND control, LPARAM count) {
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    if (ClassOf(control) == L"Static" && (style & SS_TYPEMASK) == SS_ICON &&
        IsWindowVisible(control) != FALSE && SendMessageW(control, STM_GETICON, 0, 0) != 0)
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK AddWindow(HWND window, LPARAM) {
    if (IsWindowVisible(window) == FALSE) return TRUE;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (ClassOf(window) == L"#32770" && process != GetCurrentProcessId()) {
        int icons = 0;
        EnumChildWindows(window, CountIcon, reinterpret_cast<LPARAM>(&icons));
        output += "box\t" + std::to_string(icons) + "\t" + Utf8(TextOf(window)) + "\n";
        EnumChildWindows(window, AddControl, 0);
        return TRUE;
    }
    if (ClassOf(window) != L"GuardTrainerWindow") return TRUE;
    RECT client{};
    GetClientRect(window, &client);
    output += "window\t" + std::to_string(client.right) + "x" + std::to_string(client.bottom) +
              "\t" + Utf8(TextOf(window)) + "\n";
    EnumChildWindows(window, AddControl, 0);
    return TRUE;
}

}  // namespace

int main() {
    EnumWindows(AddWindow, 0);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), output.data(), static_cast<DWORD>(output.size()),
              &written, nullptr);
    return 0;
}
