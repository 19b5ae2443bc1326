// 200 participants over 127.0.0.1 log in and take a two-test sequence in free-running
// and in step mode; every participant answers each test at once. Checks that every
// result is stored exactly once, and reports how long the last result took from the
// participant's send to the stored file, the whole sequence, and the longest stall of
// the instructor's event loop meanwhile (a 5 ms ticker; goal InstructorStallMs in
// Goals.h, "meets" or "misses" in the label and the meets counter; no tick: "not
// measured"). Baseline: the same ticker alone in the loop for as long as the sequence
// took (bare_stall_ms).
#include "../Goals.h"
#include "../StallTicker.h"
#include "core/Addons.h"
#include "registry/TestTable.h"
#include "seminar/ResultFile.h"
#include "seminar/RunControl.h"
#include "seminar/SeminarProtocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

using namespace cv;

namespace {

constexpr int kParticipants = 200;

// Runs the event loop until `done` holds or `ms` have passed.
bool runUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > ms)
            loop.quit();
    });
    poll.start(2);
    if (!done())
        loop.exec();
    return done();
}

using bench::StallTicker;

struct Client {
    QTcpSocket socket;
    MessageFramer framer;
    int answered = 0;
};

void BM_TwoTestSequence(benchmark::State& state)
{
    const bool step = state.range(0) != 0;
    testTable().InitTestNames(AddonList {}, 20, 4);
    for (auto _ : state) {
        QTemporaryDir dir;
        RunControl control(dir.path());
        if (!control.listen(QHostAddress::LocalHost, 0)) {
            state.SkipWithError("cannot listen on 127.0.0.1");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        qint64 lastSend = 0;
        qint64 lastStored = 0;
        int stored = 0;
        int failed = 0;
        QObject::connect(&control, &RunControl::resultStored, [&] {
            ++stored;
            lastStored = clock.nsecsElapsed();
        });
        QObject::connect(&control, &RunControl::storeFailed, [&] { ++failed; });

        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < kParticipants; ++i) {
            auto client = std::make_unique<Client>();
            Client* c = client.get();
            const QString name = QStringLiteral("user%1").arg(i, 3, 10, QLatin1Char('0'));
            QObject::connect(&c->socket, &QTcpSocket::connected, [c, name] { c->socket.write(EncodeFrame(LoginMessage(name))); });
            QObject::connect(&c->socket, &QTcpSocket::readyRead, [c, &clock, &lastSend] {
                for (const QString& m : c->framer.append(c->socket.readAll())) {
                    const auto message = SplitMessage(m);
                    if (!message || message->code != seminar_codes::StartTest)
                        continue;
                    const auto request = ReadStartTest(message->body);
                    c->socket.write(EncodeFrame(ResultMessage(request->testId, 90, 75.5f, { QStringLiteral("7") })));
                    c->socket.flush();
                    ++c->answered;
                    lastSend = clock.nsecsElapsed();
                }
            });
            c->socket.connectToHost(QHostAddress::LocalHost, control.serverPort());
            clients.push_back(std::move(client));
        }
        if (!runUntil([&] { return control.listedConnections().size() == kParticipants; }, 30000)) {
            state.SkipWithError("not every participant logged in");
            return;
        }

        // The instructor's event loop must keep turning: the longest gap between ticks.
        StallTicker ticker;

        control.setSelection(control.listedConnections());
        const qint64 started = clock.nsecsElapsed();
        control.startSequence({ QStringLiteral("3;60;1;"), QStringLiteral("12;") }, QStringLiteral("Load"), step, 0);
        // Finished, and every result's file written (results are written off the loop).
        const bool finished = runUntil(
            [&] {
                return control.sequenceState() == RunControl::SequenceState::Finished
                    && stored + failed >= 2 * kParticipants;
            },
            60000);
        ticker.stop();
        control.waitForResultFiles();
        if (!finished) {
            state.SkipWithError("the sequence did not finish");
            return;
        }
        // Every result stored exactly once, none lost.
        int wrong = 0;
        for (int i = 0; i < kParticipants; ++i) {
            UserResultTable table;
            ResultFileStore(dir.path()).LoadClientResults(QStringLiteral("user%1").arg(i, 3, 10, QLatin1Char('0')), table);
            if (table.size() != 2 || table[0].testId != 3 || table[1].testId != 12 || clients[std::size_t(i)]->answered != 2)
                ++wrong;
        }
        if (stored != 2 * kParticipants || failed != 0 || wrong != 0) {
            state.SkipWithError("results lost or stored twice");
            return;
        }
        state.counters["results"] = stored;
        state.counters["last_result_to_file_ms"] = double(lastStored - lastSend) / 1e6;
        state.counters["sequence_ms"] = double(lastStored - started) / 1e6;
        // The baseline: the ticker alone for as long (not in the benchmark's time).
        state.PauseTiming();
        StallTicker bare;
        runUntil([] { return false; }, int(double(lastStored - started) / 1e6) + 1);
        bare.stop();
        state.ResumeTiming();
        state.counters["longest_stall_ms"] = ticker.longestMs();
        state.counters["ticks"] = ticker.ticks;
        state.counters["bare_stall_ms"] = bare.longestMs();
        state.counters["bare_ticks"] = bare.ticks;
        if (ticker.ticks == 0) {
            state.SetLabel("not measured (the ticker never ticked)");
            continue;
        }
        const bool meets = bench::InstructorStallMs.met(ticker.longestMs());
        state.counters["meets"] = meets ? 1 : 0;
        state.SetLabel((meets ? "meets goal " : "misses goal ") + bench::InstructorStallMs.text());
    }
}
BENCHMARK(BM_TwoTestSequence)->Arg(0)->Arg(1)->ArgNames({ "step" })->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
