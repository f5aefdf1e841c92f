#pragma once
// Where Raceway's answer controls sit on the face, in pixels. They stand over the last
// instruction page, so the page's text must leave their area clear.

#include "app/frame_layout.h"

namespace raceway {

inline constexpr frame::Rect kAnswerBox{72, 214, 141, 27};     // txt_answer
inline constexpr frame::Rect kSendButton{111, 258, 64, 23};    // btn_send
inline constexpr frame::Rect kWrongMessage{57, 309, 187, 31};  // lbl_message, NOT CORRECT

} // namespace raceway
