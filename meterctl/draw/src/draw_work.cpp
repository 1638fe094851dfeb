#include "meterctl/draw/draw_work.h"

DrawWork& ThreadDrawWork() {
  thread_local DrawWork work;
  return work;
}
