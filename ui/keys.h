#pragma once
// Key codes as GetKey gives them: printable ASCII as itself, the other control
// characters by their ASCII code, extended keys as scan code + 128, mouse actions
// 128 to 133, and kKeyOther for any other key.

constexpr int kNoKey = -1;  // no key: a wait that ran out, or bytes that are no key yet

constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEsc = 27;
constexpr int kKeySpace = 32;

constexpr int kMouseUp = 128;
constexpr int kMouseDown = 129;
constexpr int kMouseLeft = 130;
constexpr int kMouseRight = 131;
constexpr int kMouseEsc = 132;    // right button
constexpr int kMouseEnter = 133;  // left button

constexpr int kKeyF1 = 187;  // F1 to F10 are 187 to 196
constexpr int kKeyF10 = 196;
constexpr int kKeyHome = 199;
constexpr int kKeyUp = 200;
constexpr int kKeyPgUp = 201;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyEnd = 207;
constexpr int kKeyDown = 208;
constexpr int kKeyPgDn = 209;
constexpr int kKeyIns = 210;
constexpr int kKeyDel = 211;

// A key the terminal sends that has no code of its own: a character beyond ASCII,
// F11 and F12, a key with Shift, Ctrl or Alt, a sequence not known here. It ends a
// wait for any key and answers no; menus and fields ignore it.
constexpr int kKeyOther = 256;

constexpr bool IsMouseCode(int key) { return key >= kMouseUp && key <= kMouseEnter; }
constexpr bool IsMouseMotion(int key) { return key >= kMouseUp && key <= kMouseRight; }
constexpr bool IsPrintable(int key) { return key >= 32 && key <= 126; }
