#include "engine/core/TreeVersion.h"

namespace hueleaf {
namespace {
// Main thread only, like the trees themselves.
std::uint64_t g_version = 1;
}  // namespace

std::uint64_t TreeVersion::Current() { return g_version; }

void TreeVersion::Changed() { ++g_version; }

}  // namespace hueleaf
