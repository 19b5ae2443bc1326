#pragma once

namespace cv {

// The icon of a message box; Warning is the exclamation mark.
enum class BoxIcon { None, Information, Warning, Question, Critical };

} // namespace cv
