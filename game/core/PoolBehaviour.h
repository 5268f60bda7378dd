#pragma once
// How an object pool hides its idle copies: deactivated, or kept active behind a transparent,
// non-interactive canvas group.
enum class PoolBehaviour { ObjectActive = 0, GroupAlpha = 1 };
