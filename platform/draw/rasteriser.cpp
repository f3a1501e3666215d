#include "platform/draw/rasteriser.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

namespace brim {
namespace {

// Phones have up to eight cores, and a few pictures a frame seldom keep more of them busy.
constexpr unsigned kMostThreads = 8;

}  // namespace

void Rasteriser::Request(std::function<void()> make, std::function<void()> finish, std::size_t cost) {
  jobs_.push_back({std::move(make), std::move(finish), cost});
}

void Rasteriser::Run() {
  if (jobs_.empty()) return;
  std::vector<std::size_t> order(jobs_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::stable_sort(order, std::ranges::greater(), [&](std::size_t job) { return jobs_[job].cost; });

  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t at; (at = next.fetch_add(1)) < order.size();) jobs_[order[at]].make();
  };
  {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    std::vector<std::jthread> helpers(std::min<std::size_t>(threads, order.size()) - 1);
    for (std::jthread& helper : helpers) helper = std::jthread(work);
    work();
  }
  // A finish may ask for more; those wait for the next run.
  std::vector<Job> done = std::move(jobs_);
  jobs_.clear();
  for (Job& job : done) {
    if (job.finish) job.finish();
  }
}

}  // namespace brim
