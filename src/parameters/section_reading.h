// What a section reads, against what the user wrote for it. A section reads
// every line between its markers as found that begins with one of its
// keywords; where a marker is missing, misspelt or written twice, that can be
// more lines than the user wrote for it (a section read from line 1 takes the
// keyword lines of the sections above it; one whose end marker is written
// twice reads on to the last copy). Such a line is "taken in". It changes
// nothing when a later line of the section stores the same value over every
// value it gives, or when the value it leaves is the one the section's own
// lines store; the warnings name only the taken-in lines that change what the
// section stores.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "parameters/par_file_index.h"
#include "parameters/par_section.h"
#include "rundata/run_state.h"

namespace kv {

// What a keyword line gives each value of its target, read as the section
// reads it: the value as stored (its bytes; a name in its field of 10
// characters), or nothing where the line leaves the value as it was (an
// empty cell, a slash, the end of the values, or a value that does not read).
struct GivenValues {
  std::vector<std::optional<std::string>> values;
  bool readsWhole = true;  // false: the read fails (a value that does not read, or too few values)
};
GivenValues given_values(std::string_view line, const ValueTarget& target);

// True when `later` gives another value in a place where `earlier` gives one.
bool replaces_given(const GivenValues& earlier, const GivenValues& later);
// True when `b` gives every value that `a` gives, the same.
bool covers_given(const GivenValues& a, const GivenValues& b);

class SectionReading {
 public:
  // The section of the start marker `start`, whose keyword table is
  // `keywords`; the table must outlive the reading.
  SectionReading(RunState& st, ParMarker start, std::span<const SectionKeyword> keywords);

  RunState& state() const { return st_; }
  ParMarker start() const { return start_; }
  int section() const { return par_section_of(start_); }
  std::span<const SectionKeyword> keywords() const { return keywords_; }
  // The lines it reads, as the markers found give them.
  const SectionLines& lines() const { return lines_; }
  // Both markers found, the start above the end.
  bool whole() const { return whole_; }

  // The lines the user wrote for the section, as the marker check reads its
  // markers: from `meant.first` to `meant.last`, without the lines that stand
  // in another section whose markers are both found when `othersExcluded`.
  // Until it is set, the lines it reads.
  void set_meant(SectionLines meant, bool othersExcluded);
  // True when line k is one the user wrote for the section.
  bool meant(std::int32_t k);
  // True when line k gets the checks of a line the user wrote for the
  // section: one it was meant for between its markers, or one of its own
  // lines where its start marker is not found (par_line_map.h).
  bool checked(std::int32_t k);
  // True when the section reads line k as a keyword line although the user
  // wrote it for no part of the section.
  bool taken_in(std::int32_t k);
  // The taken-in lines, in file order, that change what the section stores:
  // the value a line leaves differs from what the section's own lines store,
  // its read fails, its keyword acts beyond its values (":sublim_rate"
  // divides the rates by 24), or it is a keyword of another section that
  // does not read it.
  std::vector<std::int32_t> losing_lines();

  // For a line the section reads as a keyword of its own that begins the
  // line's own keyword of another section (":fpetdlt" read as ":fpet"): true
  // when the misreading loses something. It loses nothing when its own
  // section reads it too and a later line of this section stores over every
  // value it gives, with nothing more to its keyword.
  bool misreading_loses(std::int32_t k);

  // True when a line the section reads as a keyword that fills the values of
  // `target` gives every value of `values`, the same.
  bool gives_again(const GivenValues& values, const ValueTarget& target);

  // The row of the table that line k is read as (nullptr for none).
  const SectionKeyword* row_of(std::int32_t k) const;

 private:
  struct ReadLine {
    std::int32_t line;
    const SectionKeyword* row;
  };
  // The lines read as a keyword, in file order, and what each gives.
  const std::vector<ReadLine>& read_lines();
  const GivenValues& given(std::size_t index);
  std::size_t index_of(std::int32_t k);
  bool stands_in_other_section(std::int32_t k);
  bool own_section_reads(std::int32_t k);
  // Works out, once, which of each line's values a later line of the same
  // values gives again (storedOver_), by groups of lines whose keywords fill
  // the same values (group_).
  void work_out_stores();
  bool read_fails_for_good(std::size_t index);

  RunState& st_;
  ParMarker start_;
  std::span<const SectionKeyword> keywords_;
  SectionLines lines_;
  bool whole_;
  SectionLines meant_;
  bool othersExcluded_ = false;
  bool listed_ = false;
  std::vector<ReadLine> read_;
  std::vector<std::optional<GivenValues>> given_;
  bool stored_ = false;
  std::vector<std::size_t> group_;
  std::vector<std::vector<char>> storedOver_;
};

}  // namespace kv
