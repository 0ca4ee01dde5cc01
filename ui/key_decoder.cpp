#include "ui/key_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "ui/keys.h"

namespace {

constexpr char kEscByte = '\033';

struct KeySequence {
  std::string_view bytes;
  int code;
};

// Every escape sequence that is a key. CSI forms come from terminals in normal
// cursor mode, SS3 forms in application mode; Home and End have one pair per
// family of terminals (xterm, tmux and screen, rxvt, the Linux console). The
// keypad in application mode (SS3 and a small letter) types the characters its
// keys show: the digits and ". + - * /".
constexpr auto kSequences = std::to_array<KeySequence>({
    {"\033[A", kKeyUp},       {"\033OA", kKeyUp},       {"\033[B", kKeyDown},
    {"\033OB", kKeyDown},     {"\033[C", kKeyRight},    {"\033OC", kKeyRight},
    {"\033[D", kKeyLeft},     {"\033OD", kKeyLeft},     {"\033[H", kKeyHome},
    {"\033OH", kKeyHome},     {"\033[1~", kKeyHome},    {"\033[7~", kKeyHome},
    {"\033[F", kKeyEnd},      {"\033OF", kKeyEnd},      {"\033[4~", kKeyEnd},
    {"\033[8~", kKeyEnd},     {"\033[2~", kKeyIns},     {"\033[3~", kKeyDel},
    {"\033[5~", kKeyPgUp},    {"\033[6~", kKeyPgDn},    {"\033OM", kKeyEnter},
    {"\033OP", kKeyF1},       {"\033OQ", kKeyF1 + 1},   {"\033OR", kKeyF1 + 2},
    {"\033OS", kKeyF1 + 3},   {"\033[11~", kKeyF1},     {"\033[12~", kKeyF1 + 1},
    {"\033[13~", kKeyF1 + 2}, {"\033[14~", kKeyF1 + 3}, {"\033[15~", kKeyF1 + 4},
    {"\033[[A", kKeyF1},      {"\033[[B", kKeyF1 + 1},  {"\033[[C", kKeyF1 + 2},
    {"\033[[D", kKeyF1 + 3},  {"\033[[E", kKeyF1 + 4},  {"\033[17~", kKeyF1 + 5},
    {"\033[18~", kKeyF1 + 6}, {"\033[19~", kKeyF1 + 7}, {"\033[20~", kKeyF1 + 8},
    {"\033[21~", kKeyF10},    {"\033Op", '0'},          {"\033Oq", '1'},
    {"\033Or", '2'},          {"\033Os", '3'},          {"\033Ot", '4'},
    {"\033Ou", '5'},          {"\033Ov", '6'},          {"\033Ow", '7'},
    {"\033Ox", '8'},          {"\033Oy", '9'},          {"\033On", '.'},
    {"\033Ok", '+'},          {"\033Om", '-'},          {"\033Oj", '*'},
    {"\033Oo", '/'},
});

// The mouse report flags of the button byte.
constexpr int kMouseMotionFlag = 32;
constexpr int kMouseWheelOrExtraFlags = 64 | 128;

constexpr unsigned char kCtrlZ = 26;

// The code of a byte below 128, which is a key by itself.
int SingleByteCode(unsigned char byte) {
  if (byte == '\r' || byte == '\n') return kKeyEnter;
  if (byte == 8 || byte == 127) return kKeyBackspace;
  // Ignored, so that a stray keystroke cannot stop a run (the terminal is raw: Ctrl-Z
  // reaches the program as this byte instead of stopping it).
  if (byte == kCtrlZ) return kNoKey;
  return byte;  // printable characters and the other control characters as themselves
}

// How many bytes a UTF-8 character takes, by its first byte; 1 for a byte that
// begins none, which is then a character of its own (as in a Latin-1 terminal).
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes between an escape sequence's introducer and its final byte.
bool IsParameterOrIntermediate(unsigned char byte) { return byte >= 0x20 && byte <= 0x3F; }
bool IsFinal(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }

// A control sequence whose parameters begin with a private marker ('<' to '?') is
// what a terminal reports of itself (its attributes, a mode), never a key.
bool IsTerminalReport(std::string_view sequence) {
  return sequence.size() > 3 && sequence[1] == '[' && sequence[2] >= '<' && sequence[2] <= '?';
}

}  // namespace

void KeyDecoder::AddSequence(std::string_view bytes, int code) {
  if (bytes.size() < 2 || bytes.size() > kLongestSequence || bytes[0] != kEscByte) return;
  for (const Described& known : described_)
    if (known.bytes == bytes) return;
  described_.push_back({std::string(bytes), code});
}

void KeyDecoder::SetWindowSize(int columns, int rows) {
  windowColumns_ = std::max(columns, 1);
  windowRows_ = std::max(rows, 1);
  mouseColumn_ = std::min(mouseColumn_, windowColumns_);
  mouseRow_ = std::min(mouseRow_, windowRows_);
}

void KeyDecoder::Feed(std::string_view bytes, int64_t nowMs) {
  pending_ += bytes;
  arrivals_.insert(arrivals_.end(), bytes.size(), nowMs);
}

int KeyDecoder::Next(int64_t nowMs) {
  while (keys_.empty() && !pending_.empty()) {
    const size_t used = DecodeHead(nowMs);
    if (used == 0) break;
    pending_.erase(0, used);
    arrivals_.erase(arrivals_.begin(), arrivals_.begin() + static_cast<std::ptrdiff_t>(used));
  }
  if (keys_.empty()) return kNoKey;
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

int KeyDecoder::MsUntilDecision(int64_t nowMs) const {
  if (!keys_.empty()) return 0;
  if (pending_.empty()) return -1;
  // A lone Esc, or one right after an Esc, is settled the short time after it came.
  const bool escWaits = pending_ == "\033" || pending_ == "\033\033";
  const int64_t since = escWaits ? arrivals_.back() : arrivals_.front();
  const int timeoutMs = escWaits ? kEscTimeoutMs : kSequenceTimeoutMs;
  return static_cast<int>(std::max<int64_t>(0, since + timeoutMs - nowMs));
}

bool KeyDecoder::TimedOut(size_t index, int timeoutMs, int64_t nowMs) const {
  return nowMs - arrivals_[index] >= timeoutMs;
}

size_t KeyDecoder::CharacterLength(size_t at, int64_t nowMs) const {
  const size_t expected = Utf8Length(static_cast<unsigned char>(pending_[at]));
  size_t length = 1;
  while (length < expected && at + length < pending_.size() &&
         IsContinuation(static_cast<unsigned char>(pending_[at + length])))
    ++length;
  const bool mayGrow = length < expected && at + length == pending_.size();
  return mayGrow && !TimedOut(0, kSequenceTimeoutMs, nowMs) ? 0 : length;
}

size_t KeyDecoder::DecodeHead(int64_t nowMs) {
  const auto head = static_cast<unsigned char>(pending_[0]);
  if (head == kEscByte) return DecodeEscape(0, nowMs);
  if (head < 0x80) {
    if (const int code = SingleByteCode(head); code != kNoKey) keys_.push_back(code);
    return 1;
  }
  const size_t length = CharacterLength(0, nowMs);
  if (length > 0) keys_.push_back(kKeyOther);
  return length;
}

size_t KeyDecoder::DecodeEscape(size_t at, int64_t nowMs) {
  // An Esc that follows the head's Esc in the same burst begins the key that the
  // head's Esc makes Alt and that key.
  const bool alt = at == 1;
  const auto key = [&](int code, size_t end) {
    keys_.push_back(alt ? kKeyOther : code);
    return end;
  };
  // What follows the head's Esc is no key: that Esc is one by itself, and the rest
  // starts afresh.
  const auto escAlone = [&] {
    keys_.push_back(kKeyEsc);
    return size_t{1};
  };

  if (pending_.size() == at + 1) {
    if (!TimedOut(at, kEscTimeoutMs, nowMs)) return 0;
    return key(kKeyEsc, at + 1);
  }
  // A byte that came only after the timeout starts afresh.
  const char introducer = pending_[at + 1];
  if (arrivals_[at + 1] - arrivals_[at] >= kEscTimeoutMs) return key(kKeyEsc, at + 1);
  if (introducer == kEscByte) return alt ? escAlone() : DecodeEscape(1, nowMs);
  if (const size_t described = DecodeDescribed(at, nowMs); described != kNotDescribed)
    return described;
  if (introducer != '[' && introducer != 'O') {
    if (alt) return escAlone();
    // Alt and a key: one key, its character whole.
    const size_t length = CharacterLength(1, nowMs);
    if (length == 0) return 0;
    keys_.push_back(kKeyOther);
    return 1 + length;
  }

  // Find the final byte. The Linux console's F1 to F5 put a second '[' before
  // a letter; a legacy mouse report is "\e[M" and three raw bytes.
  const size_t first = at + 2;  // the byte after the introducer
  const bool hasFirst = introducer == '[' && pending_.size() > first;
  const bool legacyMouse = hasFirst && pending_[first] == 'M';
  // A private marker begins an SGR mouse report ('<') or what a terminal reports of itself.
  const bool privateMarker = hasFirst && pending_[first] >= '<' && pending_[first] <= '?';
  if (alt && (legacyMouse || privateMarker)) return escAlone();
  size_t last = first;
  if (legacyMouse) {
    last = at + 5;
  } else if (hasFirst && pending_[first] == '[') {
    last = first + 1;
  } else {
    while (last < pending_.size() &&
           IsParameterOrIntermediate(static_cast<unsigned char>(pending_[last])))
      ++last;
  }
  const bool mouseReport = legacyMouse || (hasFirst && pending_[first] == '<');
  if (last >= pending_.size()) {
    if (!TimedOut(0, kSequenceTimeoutMs, nowMs)) return 0;
    // Cut short by time: still a key pressed (Alt and '[' or 'O' send no more than
    // this), but never a mouse report, which a moving pointer sends by the hundred.
    if (!mouseReport) keys_.push_back(kKeyOther);
    return pending_.size();
  }

  if (legacyMouse) {
    // Each byte is its value plus 32; button bits 3 mean released.
    const int buttons = static_cast<unsigned char>(pending_[at + 3]) - 32;
    DecodeMouse(buttons, static_cast<unsigned char>(pending_[at + 4]) - 32,
                static_cast<unsigned char>(pending_[at + 5]) - 32, (buttons & 3) == 3);
    return at + 6;
  }
  const auto final = static_cast<unsigned char>(pending_[last]);
  // Broken off by a byte that cannot stand in it: damage, not a key; what broke it
  // off starts afresh.
  if (!IsFinal(final)) return alt ? escAlone() : last;

  const std::string_view sequence(pending_.data() + at, last + 1 - at);
  if (introducer == '[' && sequence.size() > 3 && sequence[2] == '<' &&
      (final == 'M' || final == 'm')) {
    DecodeSgrMouse(sequence.substr(3, sequence.size() - 4), final == 'm');
  } else if (!IsTerminalReport(sequence)) {
    const auto* found =
        std::find_if(kSequences.begin(), kSequences.end(),
                     [&](const KeySequence& known) { return known.bytes == sequence; });
    return key(found != kSequences.end() ? found->code : kKeyOther, last + 1);
  }
  return last + 1;
}

size_t KeyDecoder::DecodeDescribed(size_t at, int64_t nowMs) {
  const std::string_view bytes = std::string_view(pending_).substr(at);
  const Described* longest = nullptr;
  bool mayGrow = false;  // the bytes so far begin a longer described sequence
  for (const Described& key : described_) {
    if (bytes.starts_with(key.bytes)) {
      if (longest == nullptr || key.bytes.size() > longest->bytes.size()) longest = &key;
    } else if (std::string_view(key.bytes).starts_with(bytes)) {
      mayGrow = true;
    }
  }
  if (mayGrow && !TimedOut(0, kSequenceTimeoutMs, nowMs)) return 0;
  if (longest == nullptr) return kNotDescribed;
  keys_.push_back(at == 0 ? longest->code : kKeyOther);
  return at + longest->bytes.size();
}

void KeyDecoder::DecodeSgrMouse(std::string_view parameters, bool released) {
  // "buttons;column;row", all decimal.
  std::array<int, 3> values{};
  const char* cursor = parameters.data();
  const char* const end = parameters.data() + parameters.size();
  for (size_t i = 0; i < values.size(); ++i) {
    const auto [next, error] = std::from_chars(cursor, end, values[i]);
    // A number too large for an int is only far outside the window.
    if (error == std::errc::result_out_of_range)
      values[i] =
          *cursor == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    else if (error != std::errc{})
      return;
    const bool more = i + 1 < values.size();
    if (more ? next == end || *next != ';' : next != end) return;
    cursor = more ? next + 1 : next;
  }
  DecodeMouse(values[0], values[1], values[2], released);
}

void KeyDecoder::DecodeMouse(int buttons, int column, int row, bool released) {
  column = std::clamp(column, 1, windowColumns_);
  row = std::clamp(row, 1, windowRows_);
  const bool knewPosition = knowsMouse_;
  const int fromColumn = mouseColumn_;
  const int fromRow = mouseRow_;
  knowsMouse_ = true;
  mouseColumn_ = column;
  mouseRow_ = row;
  if (buttons & kMouseWheelOrExtraFlags) return;
  if (buttons & kMouseMotionFlag) {
    if (!knewPosition) return;
    // One code for every cell moved: the rows first, since menus go up and
    // down, then the columns.
    keys_.insert(keys_.end(), std::max(row - fromRow, 0), kMouseDown);
    keys_.insert(keys_.end(), std::max(fromRow - row, 0), kMouseUp);
    keys_.insert(keys_.end(), std::max(column - fromColumn, 0), kMouseRight);
    keys_.insert(keys_.end(), std::max(fromColumn - column, 0), kMouseLeft);
    return;
  }
  if (released) return;
  if ((buttons & 3) == 0) keys_.push_back(kMouseEnter);
  if ((buttons & 3) == 2) keys_.push_back(kMouseEsc);
}
