#pragma once

namespace tolvane::platform {

// The engine's two-dimensional Perlin gradient noise: a smooth, repeatable
// value of about 0 to 1 for any real coordinates (0.5 at every integer point).
// Gradients are the eight unit directions at 45-degree steps, picked by a
// fixed permutation of 0..255, so the noise repeats every 256 units. The
// values are part of saved-map compatibility (a restored map recomputes its
// noise), so the permutation and the blend are frozen by a golden test.
float PerlinNoise(float x, float y);

}  // namespace tolvane::platform
