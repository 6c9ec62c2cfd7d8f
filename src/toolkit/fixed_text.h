// Fixed-length, blank-padded character fields. A field is a std::string whose
// size is the field's length and never changes after creation; assignment cuts
// on the right or pads with blanks. Only the blank (code 32) counts as padding:
// a tab at the end of a field lies inside its trimmed length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// A field of `length` blanks.
inline std::string blank_field(std::size_t length) { return std::string(length, ' '); }

// A field of `length` characters holding `text`, cut or padded.
std::string fixed(std::string_view text, std::size_t length);

// Assigns `text` to `field`, keeping the field's length (cut or pad).
void assign(std::string& field, std::string_view text);

// Position of the last character that is not a blank (0 for an all-blank text).
std::size_t trimmed_length(std::string_view text);

// The text up to its trimmed length.
std::string_view trimmed(std::string_view text);

// Moves the first non-blank character to position 1, filling the end with the
// blanks removed; the length does not change.
void left_adjust(std::string& field);

// True when the two texts are equal once trailing blanks are ignored
// (how fixed-length character values compare).
bool same_text(std::string_view a, std::string_view b);

}  // namespace kv
