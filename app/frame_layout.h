#pragma once
// Sizes and places of the frame's controls and of the shared windows, in pixels. Plain
// data, free of any toolkit: the windows place their controls by it and the art
// generator draws the pictures that must fit them.

namespace frame {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

struct Size {
    int width;
    int height;
};

// A puzzle window: the client area, the menu bar on top, the face (background) below it.
inline constexpr Size kClient{786, 494};
inline constexpr int kMenuBarHeight = 20;
inline constexpr Size kFace{kClient.width, kClient.height - kMenuBarHeight};

// The instruction panel, and so the size of every page picture.
inline constexpr Rect kPanel{17, 105, 250, 310};
inline constexpr Rect kArrowLeft{104, 439, 24, 22};
inline constexpr Rect kArrowRight{136, 439, 24, 22};

// Where a board's art may spread: the face right of the title column.
inline constexpr Rect kBoardArea{294, 18, 474, 416};

// The pointing hand of the click gesture and its hot spot (the fingertip).
inline constexpr int kHandSide = 32;
inline constexpr int kHandHotX = 12;
inline constexpr int kHandHotY = 9;

inline constexpr Size kSplash{508, 208};
inline constexpr Size kResultDialog{392, 257};
// The result pictures' grey frame around their white field, and the dialog's OK button
// and message on that field under the heading.
inline constexpr int kResultFrameWidth = 7;
inline constexpr Rect kResultOk{155, 175, 71, 23};
inline constexpr Rect kResultMessage{48, 90, 291, 66};
inline constexpr Size kLogo{136, 98};
inline constexpr Size kBadge{104, 134};

} // namespace frame
