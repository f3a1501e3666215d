// Makes the pixels of the pictures and letters that a frame lacks, all at once on worker threads, so that a screen's
// new art costs about its largest picture rather than the sum of them. The composer paints, runs what the painting
// asked for, and paints again, so that no frame is shown without its art.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace brim {

class Rasteriser {
 public:
  // `make` may run on any thread, beside other requests' `make`: it may touch only what is its own. `finish` runs on
  // the thread that calls Run, after every `make`, in the order of the requests. `cost` is a rough count of pixels;
  // the costliest start first.
  void Request(std::function<void()> make, std::function<void()> finish, std::size_t cost);

  bool idle() const { return jobs_.empty(); }
  // Makes and finishes every request, and returns when all are done.
  void Run();

 private:
  struct Job {
    std::function<void()> make, finish;
    std::size_t cost;
  };

  std::vector<Job> jobs_;
};

}  // namespace brim
