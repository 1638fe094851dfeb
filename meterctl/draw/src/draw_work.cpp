/*
 * Gives each thread its own DrawWork tally, made on first use.
 */
#include "meterctl/draw/draw_work.h"

namespace teskar {

DrawWork& ThreadDrawWork() {
  thread_local DrawWork work;
  return work;
}

}  // namespace teskar
