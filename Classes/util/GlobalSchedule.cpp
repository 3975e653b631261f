/*
 * Runs the timers that outlive a scene change and turns their ticks into notifications, feature
 * calls and one server request. The static functions forward to a single Timers object in the
 * registry, which schedules its own methods on itself. Two tournament timers and the timed-machine
 * timer can be stopped and resumed by screens. A fourth, private timer asks the support service
 * for the customer group until an answer is stored in Settings. That answer can also mark the
 * player as a buyer, which the ad functions in JniGameForAndroidNS read.
 */
#include "util/GlobalSchedule.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "util/AppSettings.h"
#include "util/BuyKind.h"
#include "util/FeatureCalls.h"
#include "util/JniGameForAndroidNS.h"

namespace {

constexpr float kTournamentTickSeconds = 0.1f;
constexpr float kTournamentUiSeconds = 5;
constexpr float kTimedMachinesSeconds = 1;
constexpr float kCustomerGroupSeconds = 60;
constexpr float kCustomerGroupFirstDelay = 5;

bool isOnline() {
    return FeatureCalls::ask(FeatureCalls::shared().tournamentsOnline);
}

// A stored 0 and a key never written count the same here, so a group of 0 from the service is
// asked for again on the next run.
bool lacksCustomerGroup() {
    return engine::Settings::shared().getInt(GlobalSchedule::kCustomerGroupKey) == 0;
}

/// Owns the timers. It is in no scene, so no scene change touches them.
class Timers : public engine::Object {
public:
    using Timer = GlobalSchedule::Timer;

    void start() {
        // A second call changes nothing, so a timer that was stopped comes back through resume and
        // not through start.
        if (std::exchange(m_started, true)) {
            return;
        }
        // The online state is read once here. If it is false, the tournament timers stay off until
        // somebody resumes them.
        if (isOnline()) {
            resume(Timer::TournamentTick);
            resume(Timer::TournamentUi);
        }
        if (lacksCustomerGroup()) {
            schedule(&Timers::globalUpdateCustomerLevel, kCustomerGroupSeconds, engine::kForever,
                     kCustomerGroupFirstDelay);
        }
        schedule(&Timers::globalUpdateSpecialTime, kTimedMachinesSeconds);
    }

    void stop(Timer timer) {
        switch (timer) {
        case Timer::TournamentTick:
            return unschedule(&Timers::globalUpdate);
        case Timer::TournamentUi:
            return unschedule(&Timers::globalUpdateTourUi);
        case Timer::TimedMachines:
            return unschedule(&Timers::globalUpdateSpecialTime);
        }
    }

    void resume(Timer timer) {
        switch (timer) {
        case Timer::TournamentTick:
            return schedule(&Timers::globalUpdate, kTournamentTickSeconds);
        case Timer::TournamentUi:
            return schedule(&Timers::globalUpdateTourUi, kTournamentUiSeconds);
        case Timer::TimedMachines:
            return schedule(&Timers::globalUpdateSpecialTime);
        }
    }

private:
    void globalUpdate() { FeatureCalls::ask(FeatureCalls::shared().tournamentsTick); }

    void globalUpdateTourUi() {
        if (isOnline()) {
            engine::post(GlobalSchedule::kMsgTournamentNodeUi);
            engine::post(GlobalSchedule::kMsgTournamentGameUi);
        }
    }

    // Ends its own timer as soon as no trial machine is listed. Whoever lists one later has to
    // resume TimedMachines to get the messages again.
    void globalUpdateSpecialTime() {
        if (!FeatureCalls::ask(FeatureCalls::shared().trialMachinesListed)) {
            stop(Timer::TimedMachines);
        } else {
            engine::post(GlobalSchedule::kMsgTimedMachines);
        }
    }

    void globalUpdateCustomerLevel() {
        if (lacksCustomerGroup()) {
            getCustomerLevel();
        } else {
            unschedule(&Timers::globalUpdateCustomerLevel);
        }
    }

    void getCustomerLevel() {
        const std::string path = "/support/v2/callback/campaign/SlotOrchard/" +
                                 engine::Http::escape(JniGameForAndroidNS::getDeviceUuid());
        // The callback holds a bare this, so the Timers object has to outlive the request.
        engine::Http::shared().get(
            AppSettings::url(AppSettings::current().apiServer, path),
            [this](const engine::HttpResponse& response) { responseCallback(response); });
    }

    void responseCallback(const engine::HttpResponse& response) {
        const engine::Json reply = engine::Json::parse(response.body).value_or(engine::Json());
        // Leaving early keeps the timer scheduled, so a failed request or a reply without a
        // whole-number group is tried again at the next 60-second tick.
        if (!response.ok() || !reply["group"].isInteger()) {
            return;
        }
        const int group = reply["group"].asInt();
        auto& settings = engine::Settings::shared();
        settings.setInt(GlobalSchedule::kCustomerGroupKey, group);
        // A group of 3 is stored and sets the buyer flag, after which displayInterstitial shows
        // nothing; a group of 0 is stored without touching the flag.
        if (group > 0) {
            settings.setBool(kBoughtSomethingKey, true);
        }
        settings.flush();
        FeatureCalls::ask(FeatureCalls::shared().customerGroupChanged);
        // Any whole-number group ends the asking for this run, even 0, for which
        // lacksCustomerGroup still answers true.
        unschedule(&Timers::globalUpdateCustomerLevel);
    }

    bool m_started = false;
};

Timers& timers() {
    return engine::Registry::get<Timers>();
}

} // namespace

void GlobalSchedule::start() {
    timers().start();
}

void GlobalSchedule::stop(Timer timer) {
    timers().stop(timer);
}

void GlobalSchedule::resume(Timer timer) {
    timers().resume(timer);
}

void GlobalSchedule::pause() {
    engine::log::debug("GlobalSchedule().pause()");
    // Pauses the object as a whole, including the customer group timer, which has no value in
    // Timer and cannot be stopped singly.
    timers().setPaused(true);
}
