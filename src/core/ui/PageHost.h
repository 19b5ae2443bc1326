#pragma once
// What a tab page that another library builds needs of the main window hosting it, so
// that the page's library does not depend on the main window's.
#include <QWidget>

#include <functional>
#include <vector>

namespace cv {

class PageHost {
public:
    virtual ~PageHost() = default;
    // The main window itself: the owner of the page's dialogs and drawn buttons.
    virtual QWidget* hostWindow() = 0;
    // The page of tab `index` (0 help, 1 aptitude, 2 seminar, 3 plan, 4 knowledge).
    virtual QWidget* page(int index) const = 0;
    // Refreshes the aptitude list's results.
    virtual void showTestResults() = 0;
    // The plan page's handlers: `load` when the plan tab is shown, `commands` for the
    // drawn plan buttons (ids 9 to 23 and 25 in route order).
    virtual void setPlanPageHandlers(std::function<void()> load, std::vector<std::function<void()>> commands) = 0;
};

} // namespace cv
