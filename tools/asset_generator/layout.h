#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the game window places its pictures at the design size. The small
// pictures are rendered over the same texture the background shows at these
// spots, so at the design size their edges disappear into the background.
namespace velarine::assets::layout {

inline constexpr QSize kBackgroundSize{1024, 768};
inline constexpr QSize kHeartWindowSize{386, 390};
inline constexpr QPoint kHeartWindowPos{221, 21};
inline constexpr QSize kButtonSize{100, 100};
inline constexpr QPoint kButtonPos{43, 248};
inline constexpr QSize kSplashSize{400, 320};

// The ground tile that continues the background beyond its picture on large
// screens. The window lays it so that the heart window stands on the tile
// where its own texture is; the span of both hearts' pictures (kGroundKept) is
// the texture itself. 642 pixels across: read right to left, the window puts
// the heart button 464 pixels to the right of the heart window instead of 178
// to its left, and 221 + 464 - 642 brings it to its own texture at 43 again.
inline constexpr QSize kGroundTileSize{642, 448};
inline constexpr QRect kGroundKept{QPoint(43, 21), QPoint(606, 410)};
inline constexpr QSize kIconSize{32, 32}; // the window icon
// The sizes of the desktop's icon theme.
inline constexpr int kThemeIconSizes[] = {16, 32, 48, 64, 128, 256};

// The game lays a text panel over the heart window; it must stay on the heart.
inline constexpr QRect kHeartWindowTextPanel{73, 118, 250, 73};

} // namespace velarine::assets::layout
