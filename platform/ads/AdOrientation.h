#pragma once

namespace hueleaf {

// The screen orientation an app-open ad is requested for.
enum class AdOrientation { Portrait, Landscape };

}  // namespace hueleaf
