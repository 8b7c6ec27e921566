# libFuzzer options every run of the targets takes (sourced by run.sh and
# campaign.sh). Entropic power scheduling spends most of the time of these
# fast targets on its own bookkeeping: without it they run five to twenty
# times more executions per second.
ksv_fuzz_flags=(-entropic=0 -rss_limit_mb=2048 -timeout=10)
