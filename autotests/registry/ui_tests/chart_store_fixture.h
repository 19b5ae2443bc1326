#pragma once
// A small result store for chart tests: runs are booked with a chosen time, plan id,
// duration and result into a store in a temporary folder.
#include "core/Addons.h"
#include "registry/ResultStore.h"
#include "registry/TestTable.h"
#include "registry/TimeStamps.h"

#include <QTemporaryDir>

namespace cv::test {

struct ChartStore {
    QTemporaryDir dir;
    FixedTimeSource clock{QDateTime(QDate(2026, 3, 5), QTime(14, 22, 10))};
    QString plan;
    ResultStore store;
    TestTable names;

    ChartStore()
    {
        store.setFolder(dir.path());
        store.setTestCount(20);
        store.setTimeSource(&clock);
        store.setPlanIdSource([this] { return plan; });
        store.ResetStatistics();
        names.InitTestNames(AddonList(), 20, 4);
    }

    // Books one run; `minutes` counts from 5 March 2026, 08:00:00.
    void book(int16 id, float result, int minutes = 0, const QString& planId = QString(), int16 seconds = 60)
    {
        clock.set(QDateTime(QDate(2026, 3, 5), QTime(8, 0)).addSecs(qint64(minutes) * 60));
        plan = planId;
        store.AddTestResult(id, seconds, result);
    }

    std::vector<float> results(int16 id) const
    {
        std::vector<float> out;
        for (int r = 0; r < store.StatRunCount(id); ++r)
            out.push_back(store.StatRunResult(id, r));
        return out;
    }
};

} // namespace cv::test
