// A module for the loader's tests: each build of it answers its own number.
extern "C" __attribute__((visibility("default"))) int BrevlinLoaderTestAnswer() {
  return BREVLIN_LOADER_TEST_ANSWER;
}
