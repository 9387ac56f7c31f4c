#pragma once

namespace hueleaf {

// Where a banner view is docked.
enum class AdPosition { Top, Bottom };

}  // namespace hueleaf
