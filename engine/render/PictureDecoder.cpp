#include "engine/render/PictureDecoder.h"

#include <algorithm>

namespace engine {
namespace {

/// Decoding a picture is mostly inflating it, which scales with the cores, up to a point past which the
/// reading of the files competes.
constexpr unsigned kMostWorkers = 8;

} // namespace

PictureDecoder::~PictureDecoder() {
    for (std::jthread& worker : m_workers) {
        worker.request_stop();
    }
    m_changed.notify_all();
    m_workers.clear();
}

void PictureDecoder::add(Texture& texture) {
    {
        const std::scoped_lock lock(m_mutex);
        if (std::ranges::any_of(m_jobs, [&](const Job& job) { return job.texture.get() == &texture; })) {
            return;
        }
        m_jobs.push_back({.texture = RefPtr<Texture>(&texture), .revision = texture.revision()});
    }
    if (m_workers.empty()) {
        const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers);
        for (unsigned index = 0; index < workers; ++index) {
            m_workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
    }
    m_changed.notify_one();
}

std::vector<std::pair<RefPtr<Texture>, Image>> PictureDecoder::takeDecoded() {
    std::vector<std::pair<RefPtr<Texture>, Image>> decoded;
    const std::scoped_lock lock(m_mutex);
    for (auto job = m_jobs.begin(); job != m_jobs.end();) {
        if (!job->finished) {
            ++job;
            continue;
        }
        // One whose pixels changed meanwhile is decoded again when it is drawn.
        if (job->texture->revision() == job->revision) {
            decoded.emplace_back(std::move(job->texture), std::move(job->pixels));
        }
        job = m_jobs.erase(job);
    }
    return decoded;
}

std::optional<Image> PictureDecoder::take(const Texture& texture) {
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
    m_changed.wait(lock, [&] { return job->finished; });
    std::optional<Image> pixels;
    if (job->texture->revision() == job->revision) {
        pixels = std::move(job->pixels);
    }
    m_jobs.erase(job);
    return pixels;
}

bool PictureDecoder::isIdle() {
    const std::scoped_lock lock(m_mutex);
    return m_jobs.empty();
}

void PictureDecoder::work(const std::stop_token& stop) {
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
        // The job stays in the list, holding its texture, until the asking thread takes it.
        const Texture* texture = job->texture.get();
        lock.unlock();
        Image pixels = texture->pixels();
        lock.lock();
        job->pixels = std::move(pixels);
        job->finished = true;
        m_changed.notify_all();
    }
}

} // namespace engine
