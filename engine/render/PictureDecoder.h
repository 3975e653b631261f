#pragma once

#include "engine/core/RefPtr.h"
#include "engine/render/PictureShape.h"
#include "engine/render/Texture.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace engine {

/// A texture's pixels, and the shape of their full size; when they were asked for, its halved copies too,
/// each halved from the one before, with their shapes.
struct DecodedPicture {
    Image pixels;
    PictureShape shape;
    std::vector<std::pair<Image, PictureShape>> halved;
};

/// Decodes the pixels of textures on worker threads, so that a scene's pictures are made ready side by side
/// while the frames go on, and finds their shape there too. The textures stay on the thread that asks: a
/// worker only calls `pixels()` of one that the job holds. Private to `TextureStore`, and to `TextureCache`
/// for the pictures decoded before any frame; its workers are joined when it goes.
class PictureDecoder {
public:
    /// Decoding a picture is mostly inflating it, which scales with the cores, up to a point past which the
    /// reading of the files competes.
    static constexpr unsigned kMostWorkers = 8;

    /// No more workers than `mostWorkers`, nor than the processors the process may run on, less one; with
    /// `belowFrames`, below the frame's threads.
    explicit PictureDecoder(unsigned mostWorkers = kMostWorkers, bool belowFrames = true)
        : m_mostWorkers(mostWorkers), m_belowFrames(belowFrames) {}
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    /// Has the texture decoded, unless it already is being, and halved `halvings` times after.
    void add(Texture& texture, int halvings = 0);
    /// The textures decoded since the last call, with their pixels.
    std::vector<std::pair<RefPtr<Texture>, DecodedPicture>> takeDecoded();
    /// The pixels of a texture that was added: null when it was not, or when no worker has begun it, which
    /// then is left to the caller; otherwise waits for its worker, raised meanwhile to the caller's priority.
    /// Null too when the system refuses to raise it: the worker's pixels are then dropped.
    std::optional<DecodedPicture> take(const Texture& texture);
    /// No texture is waiting to be decoded or taken.
    bool isIdle();

private:
    struct Job {
        RefPtr<Texture> texture;
        unsigned revision = 0;
        int halvings = 0;
        bool started = false;
        bool finished = false;
        pid_t worker = 0;      ///< The thread of the worker that began it.
        bool raised = false;   ///< Its worker runs at the priority of the thread that waits for it.
        bool forsaken = false; ///< The caller decodes it itself.
        DecodedPicture decoded;
    };

    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::list<Job> m_jobs;
    unsigned m_mostWorkers;
    bool m_belowFrames;
    std::vector<std::jthread> m_workers;
};

} // namespace engine
