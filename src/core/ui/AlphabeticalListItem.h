#pragma once
// An entry of a list shown "sorted alphabetically": letters compare without regard to
// case ("a/b/q Test" stands under A); names that differ only in case keep a fixed order.
#include <QListWidgetItem>

namespace cv {

class AlphabeticalListItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override
    {
        const int c = text().compare(other.text(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : text() < other.text();
    }
};

} // namespace cv
