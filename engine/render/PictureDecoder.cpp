#include "engine/render/PictureDecoder.h"

#include "engine/core/Processors.h"

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace engine {
namespace {

/// One processor of those the process may run on is left to the frame's own thread, which would otherwise
/// wait behind the workers for one while it plays the transition.
unsigned workerCount(unsigned most) {
    return std::clamp(usableProcessors() - 1, 1U, std::max(most, 1U));
}

int priorityOf(pid_t thread) {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
}

/// Below the frame's threads, the rasteriser's among them: the frames come first, and the decoding has the
/// time that they leave. Gives the priority that the thread now has.
int lowerThisThreadsPriority() {
    constexpr int kLower = 10;
    constexpr int kLowest = 19;
    const pid_t thread = gettid();
    setpriority(PRIO_PROCESS, static_cast<id_t>(thread), std::min(priorityOf(thread) + kLower, kLowest));
    return priorityOf(thread);
}

/// Raises a worker that the asking thread waits for to the asker's priority, lest any thread between the two
/// keep it waiting. False when the system refuses it, as it does to a process without the right to raise a
/// thread's priority.
bool raiseToThisThreadsPriority(pid_t worker) {
    const int asking = priorityOf(gettid());
    return priorityOf(worker) <= asking || setpriority(PRIO_PROCESS, static_cast<id_t>(worker), asking) == 0;
}

} // namespace

PictureDecoder::~PictureDecoder() {
    for (std::jthread& worker : m_workers) {
        worker.request_stop();
    }
    m_changed.notify_all();
    m_workers.clear();
}

void PictureDecoder::add(Texture& texture, int halvings) {
    {
        const std::scoped_lock lock(m_mutex);
        const auto job = std::ranges::find_if(
            m_jobs, [&](const Job& candidate) { return candidate.texture.get() == &texture; });
        if (job != m_jobs.end()) {
            // One begun without them leaves its halved copies to the caller.
            if (!job->started) {
                job->halvings = std::max(job->halvings, halvings);
            }
            return;
        }
        m_jobs.push_back(
            {.texture = RefPtr<Texture>(&texture), .revision = texture.revision(), .halvings = halvings});
    }
    if (m_workers.empty()) {
        const unsigned workers = workerCount(m_mostWorkers);
        for (unsigned index = 0; index < workers; ++index) {
            m_workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
    }
    m_changed.notify_one();
}

std::vector<std::pair<RefPtr<Texture>, DecodedPicture>> PictureDecoder::takeDecoded() {
    std::vector<std::pair<RefPtr<Texture>, DecodedPicture>> decoded;
    const std::scoped_lock lock(m_mutex);
    for (auto job = m_jobs.begin(); job != m_jobs.end();) {
        if (!job->finished) {
            ++job;
            continue;
        }
        // One whose pixels changed meanwhile is decoded again when it is drawn.
        if (job->texture->revision() == job->revision) {
            decoded.emplace_back(std::move(job->texture), std::move(job->decoded));
        }
        job = m_jobs.erase(job);
    }
    return decoded;
}

std::optional<DecodedPicture> PictureDecoder::take(const Texture& texture) {
    std::unique_lock lock(m_mutex);
    const auto job = std::ranges::find_if(
        m_jobs, [&](const Job& candidate) { return candidate.texture.get() == &texture; });
    if (job == m_jobs.end()) {
        return std::nullopt;
    }
    if (!job->started) {
        m_jobs.erase(job);
        return std::nullopt;
    }
    if (!job->finished) {
        // A worker below the frame's thread would make the frame wait on what runs between them. One that
        // cannot be raised is left to finish for nobody, and the caller decodes the picture itself.
        if (!raiseToThisThreadsPriority(job->worker)) {
            job->forsaken = true;
            return std::nullopt;
        }
        job->raised = true;
    }
    m_changed.wait(lock, [&] { return job->finished; });
    std::optional<DecodedPicture> decoded;
    if (job->texture->revision() == job->revision) {
        decoded = std::move(job->decoded);
    }
    m_jobs.erase(job);
    return decoded;
}

bool PictureDecoder::isIdle() {
    const std::scoped_lock lock(m_mutex);
    return m_jobs.empty();
}

void PictureDecoder::work(const std::stop_token& stop) {
    const pid_t self = gettid();
    const int priority = m_belowFrames ? lowerThisThreadsPriority() : priorityOf(self);
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        const auto job =
            std::ranges::find_if(m_jobs, [](const Job& candidate) { return !candidate.started; });
        if (job == m_jobs.end()) {
            m_changed.wait(lock, stop, [this] {
                return std::ranges::any_of(m_jobs, [](const Job& candidate) { return !candidate.started; });
            });
            continue;
        }
        job->started = true;
        job->worker = self;
        // The job stays in the list, holding its texture, until the asking thread takes it.
        const Texture* texture = job->texture.get();
        const int halvings = job->halvings;
        lock.unlock();
        DecodedPicture decoded{.pixels = texture->pixels()};
        if (!decoded.pixels.empty()) {
            decoded.shape = PictureShape::of(decoded.pixels, 0);
            for (int level = 1; level <= halvings; ++level) {
                Image half = (level == 1 ? decoded.pixels : decoded.halved.back().first).halved();
                PictureShape shape = PictureShape::of(half, level);
                decoded.halved.emplace_back(std::move(half), shape);
            }
        }
        lock.lock();
        if (job->raised) {
            setpriority(PRIO_PROCESS, static_cast<id_t>(self), priority);
        }
        if (job->forsaken) {
            m_jobs.erase(job);
            continue;
        }
        job->decoded = std::move(decoded);
        job->finished = true;
        m_changed.notify_all();
    }
}

} // namespace engine
