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
// then its controls as above. Last, one line for the keyboard focus of the program's thread:
//     focus<TAB>class<TAB>text
// with class "none" when no window has the focus, and the window's class and caption when the
// window itself has it.
//
// With the argument "msaa" it prints instead what a screen reader reads through MSAA
// (AccessibleObjectFromWindow, OBJID_CLIENT) of each visible window of the program and of its
// buttons, one line each:
//     accessible<TAB>role<TAB>states<TAB>name<TAB>description
// where role is "window", "client", "radio", "push", "check" or the number, and states are
// "c" (checked), "u" (unavailable), "f" (focused) and "F" (focusable), each or "-".
//
// With the argument "ink" it prints instead, for each push button of the visible windows, the
// darkest colour on screen inside it (its text, as the frame is lighter), one line each:
//     ink<TAB>text<TAB>red,green,blue
// clang-format off
#include <windows.h>
#include <initguid.h>  // IID_IAccessible defined here: MinGW's import library lacks it
#include <oleacc.h>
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
bool msaa = false;
bool ink = false;
DWORD programThread = 0;

std::string RoleName(const VARIANT& role) {
    if (role.vt != VT_I4) return "?";
    switch (role.lVal) {
        case ROLE_SYSTEM_WINDOW:
            return "window";
        case ROLE_SYSTEM_CLIENT:
            return "client";
        case ROLE_SYSTEM_RADIOBUTTON:
            return "radio";
        case ROLE_SYSTEM_PUSHBUTTON:
            return "push";
        case ROLE_SYSTEM_CHECKBUTTON:
            return "check";
        default:
            return std::to_string(role.lVal);
    }
}

std::string Text(BSTR text) {
    std::string narrow = text != nullptr ? Utf8(std::wstring(text, SysStringLen(text))) : "";
    SysFreeString(text);
    return narrow;
}

// What MSAA tells of a window's client object.
void AddAccessible(HWND window) {
    IAccessible* accessible = nullptr;
    const HRESULT found =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&accessible));
    if (FAILED(found) || accessible == nullptr) {
        char code[16];
        wsprintfA(code, "%08lx", static_cast<unsigned long>(found));
        output += std::string("accessible\tnone\t") + code + "\n";
        return;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role{};
    VARIANT state{};
    BSTR name = nullptr;
    BSTR description = nullptr;
    accessible->get_accRole(self, &role);
    accessible->get_accState(self, &state);
    accessible->get_accName(self, &name);
    accessible->get_accDescription(self, &description);
    accessible->Release();
    const LONG states = state.vt == VT_I4 ? state.lVal : 0;
    std::string flags;
    flags += (states & STATE_SYSTEM_CHECKED) != 0 ? 'c' : '-';
    flags += (states & STATE_SYSTEM_UNAVAILABLE) != 0 ? 'u' : '-';
    flags += (states & STATE_SYSTEM_FOCUSED) != 0 ? 'f' : '-';
    flags += (states & STATE_SYSTEM_FOCUSABLE) != 0 ? 'F' : '-';
    output += "accessible\t" + RoleName(role) + "\t" + flags + "\t" + Text(name) + "\t" +
              Text(description) + "\n";
}

// The darkest pixel of a push button as the screen shows it.
BOOL CALLBACK AddInk(HWND control, LPARAM) {
    const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
    if (ClassOf(control) != L"Button" || (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON))
        return TRUE;
    RECT place{};
    GetWindowRect(control, &place);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    COLORREF darkest = RGB(255, 255, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF pixel = GetPixel(copy, x, y);
            if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) <
                GetRValue(darkest) + GetGValue(darkest) + GetBValue(darkest))
                darkest = pixel;
        }
    }
    SelectObject(copy, previous);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    output += "ink\t" + Utf8(TextOf(control)) + "\t" + std::to_string(GetRValue(darkest)) + "," +
              std::to_string(GetGValue(darkest)) + "," + std::to_string(GetBValue(darkest)) + "\n";
    return TRUE;
}

BOOL CALLBACK AddAccessibleButton(HWND control, LPARAM) {
    if (ClassOf(control) == L"Button") AddAccessible(control);
    return TRUE;
}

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
    programThread = GetWindowThreadProcessId(window, nullptr);
    if (msaa) {
        AddAccessible(window);
        EnumChildWindows(window, AddAccessibleButton, 0);
        return TRUE;
    }
    if (ink) {
        EnumChildWindows(window, AddInk, 0);
        return TRUE;
    }
    RECT client{};
    GetClientRect(window, &client);
    output += "window\t" + std::to_string(client.right) + "x" + std::to_string(client.bottom) +
              "\t" + Utf8(TextOf(window)) + "\n";
    EnumChildWindows(window, AddControl, 0);
    return TRUE;
}

// The focus of the program's thread (the probe is another process, whose GetFocus is its own).
void AddFocus() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (programThread == 0 || GetGUIThreadInfo(programThread, &thread) == FALSE) return;
    const HWND focus = thread.hwndFocus;
    output += "focus\t" +
              (focus != nullptr ? Utf8(ClassOf(focus)) + "\t" + Utf8(TextOf(focus))
                                : std::string("none\t")) +
              "\n";
}

}  // namespace

int main(int argc, char** argv) {
    msaa = argc > 1 && std::string(argv[1]) == "msaa";
    ink = argc > 1 && std::string(argv[1]) == "ink";
    if (msaa) CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EnumWindows(AddWindow, 0);
    if (!msaa && !ink) AddFocus();
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), output.data(), static_cast<DWORD>(output.size()),
              &written, nullptr);
    return 0;
}
