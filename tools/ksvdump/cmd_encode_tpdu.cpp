// The SMS TPDUs as a family of ksvdump encode.
#include "tools/ksvdump/encode_family.h"
#include "tools/ksvdump/tpdu/tpdu_encode.h"

namespace {
const ksvdump::encode_family_registrar tpdu_family({&ksvdump::tpdu_buildable, &ksvdump::tpdu_encode});
}  // namespace
