/*
 * Prints each line by its explicit length and raises one process-wide flag that stays up until
 * ForgetIncompleteFiles lowers it.
 */
#include "incomplete_files.h"

#include <cstdio>

namespace pelmora {
namespace {

bool incomplete = false;

}  // namespace

void ReportIncompleteFile(std::string_view line) {
  std::fprintf(stderr, "pelmora: %.*s\n", static_cast<int>(line.size()), line.data());
  incomplete = true;
}

bool AnyFileIncomplete() { return incomplete; }

void ForgetIncompleteFiles() { incomplete = false; }

}  // namespace pelmora
