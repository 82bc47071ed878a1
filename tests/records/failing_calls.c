/* Preloaded into the records tests (not the sanitizer build's): the system calls a save makes,
 * each of which a test can make fail once, as a disk that fills or fails would. A test arms one
 * by name through zumbra_fail_next(); the call after that fails with EIO, the rest go through. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static char armed[16];

void zumbra_fail_next(const char* call) {
  strncpy(armed, call, sizeof armed - 1);
  armed[sizeof armed - 1] = '\0';
}

/* True, once, when the call named is the one armed. */
static int failing(const char* call) {
  if (strcmp(armed, call) != 0) return 0;
  armed[0] = '\0';
  errno = EIO;
  return 1;
}

ssize_t write(int fd, const void* bytes, size_t count) {
  static ssize_t (*real)(int, const void*, size_t);
  if (!real) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  return failing("write") ? -1 : real(fd, bytes, count);
}

int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  return failing("fsync") ? -1 : real(fd);
}

int close(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "close");
  if (failing("close")) {
    real(fd); /* the descriptor is gone all the same, as the system has it */
    errno = EIO;
    return -1;
  }
  return real(fd);
}

int rename(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  return failing("rename") ? -1 : real(from, to);
}
