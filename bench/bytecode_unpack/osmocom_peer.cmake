# libosmocore's decoders and encoders as a benchmark peer (ksv_osmocom_peer),
# when Debian's i386 libosmocore-dev is there (scripts/install-deps.sh
# installs it). Both byte-code benchmarks include this; the first defines it.
get_property(ksv_osmocore_checked GLOBAL PROPERTY KSV_OSMOCORE_CHECKED)
if(NOT ksv_osmocore_checked)
    set_property(GLOBAL PROPERTY KSV_OSMOCORE_CHECKED TRUE)
    find_package(PkgConfig QUIET)
    if(PkgConfig_FOUND)
        pkg_check_modules(KSV_OSMOCORE QUIET IMPORTED_TARGET GLOBAL libosmogsm libosmocore)
    endif()
    if(KSV_OSMOCORE_FOUND)
        add_library(ksv_osmocom_peer STATIC ${CMAKE_CURRENT_LIST_DIR}/osmocom_peer.c)
        # The peer's headers are not ours to keep free of warnings.
        target_compile_options(ksv_osmocom_peer PRIVATE -w)
        target_link_libraries(ksv_osmocom_peer PUBLIC PkgConfig::KSV_OSMOCORE)
    else()
        message(STATUS "libosmocore not found: the byte-code benchmarks run without the side-by-side comparison")
    endif()
endif()

# ksv_osmocom_compare(target): links the peer into a benchmark when it is there.
function(ksv_osmocom_compare target)
    if(TARGET ksv_osmocom_peer)
        target_link_libraries(${target} PRIVATE ksv_osmocom_peer)
        target_compile_definitions(${target} PRIVATE KSV_HAVE_OSMOCORE=1)
    endif()
endfunction()
