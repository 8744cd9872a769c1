// Settings the address sanitizer's runtime reads from every program of a sanitizer build before it
// reads its environment, so that each program is safe however it is started.

#if defined(__SANITIZE_ADDRESS__)
#define ZUVO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUVO_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef ZUVO_ADDRESS_SANITIZER
// The runtime holds a weak default of its own, which would satisfy a reference to the settings
// themselves; the link asks for this name instead, and so takes this file out of the library.
extern "C" __attribute__((used)) const char zuvo_sanitizer_options = 0;

// intercept_tls_get_addr=0: the runtime's record of the thread-local blocks that libraries loaded
// after start-up (the GL driver's) take from the heap guesses a block's bounds from the 16 bytes in
// front of it whenever the block is the first of a memory page. Those bytes are the allocator's own
// header, so the exit-time leak check then scans a wild range and dies ("Tracer caught signal 11")
// for about one heap layout in a few hundred. Without the record, such a block is an ordinary heap
// block that the check reaches through the thread's table of blocks.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
