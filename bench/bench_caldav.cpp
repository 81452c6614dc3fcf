// Publishing this month and the next 24 of holy days and a user's 1,000
// own events to a Radicale server on 127.0.0.1: the first publish (every
// entry a PUT) and a publish with nothing changed (no PUT).

#include "caldav/caldavaccount.h"
#include "caldav/caldavpublisher.h"
#include "caldav/davclient.h"
#include "tests/support/radicaleserver.h"
#include "bench/userevents.h"

#include <QSignalSpy>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr char Password[] = "rahasia";

struct Setup
{
    benchhome::UserEventsDatabase database{1000};
    RadicaleServer server{QList<QPair<QString, QString>>{{"alice", Password}}};
    CalDavAccount account;
    bool ready = false;

    Setup()
    {
        ready = server.start();
        account.url = server.url("/alice/");
        account.user = "alice";
        account.months = 24;
        account.scope = IcsExport::Scope::HolyDaysAndOwnEvents;
    }
};

Setup &setup()
{
    static Setup shared;
    return shared;
}

void runPublish(benchmark::State &state)
{
    Setup &s = setup();
    if (!s.ready) {
        state.SkipWithError("radicale did not start");
        return;
    }
    CalDavPublisher::Result result;
    int puts = 0;
    for (auto _ : state) {
        CalDavPublisher publisher;
        QSignalSpy finished(&publisher, &CalDavPublisher::finished);
        publisher.start(s.account, Password);
        finished.wait(3600 * 1000);
        result = publisher.result();
        puts = publisher.client()->sentCount("PUT");
    }
    if (!result.ok)
        state.SkipWithError(qPrintable(result.error));
    state.counters["entries"] = result.created + result.updated + result.unchanged;
    state.counters["created"] = result.created;
    state.counters["unchanged"] = result.unchanged;
    state.counters["PUTs"] = puts;
}

// Registered in this order: the second publishes what the first sent.
BENCHMARK(runPublish)->Name("FirstPublish")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(runPublish)->Name("UnchangedPublish")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
