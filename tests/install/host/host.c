/* A small host built against an installed ksvdll: decodes a CIPHERING MODE
 * COMPLETE by structure id and releases it. */
#include <stdio.h>

#include <ksvdll/ksvdll.h>

int main(void) {
    static const unsigned char message[23] = {0x06, 0x32, 0x17, 0x09, 0x43, 0x32, 0x24, 0x43, 0x32,
                                              0x24, 0x43, 0x72, 0xf5, 0x2b, 0x2b, 0x2b, 0x2b, 0x2b,
                                              0x2b, 0x2b, 0x2b, 0x2b, 0x2b};
    void* out = 0;
    if (MyFunc2() != 1) return 1;
    if (struct_unpack(KSV_ID_CIPHERING_MODE_COMPLETE, message, sizeof message, &out) != 1 || out == 0) return 2;
    if (struct_dealloc(KSV_ID_CIPHERING_MODE_COMPLETE, out, 1) != 1) return 3;
    printf("host decoded and released structure %u\n", (unsigned)KSV_ID_CIPHERING_MODE_COMPLETE);
    return 0;
}
