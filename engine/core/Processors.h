// How many processors the process has to work with.
#pragma once

namespace engine {

/// The processors that this thread may run on, as the system's affinity mask gives them, which a container,
/// `taskset` or a job's slice of a machine makes fewer than the machine's cores; the machine's cores when
/// the mask cannot be read. One at least.
unsigned usableProcessors();

} // namespace engine
