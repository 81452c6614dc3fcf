# The day detail page over a temporary home's database: header, events'
# marks, the three inner pages and the steps between days.
sd_add_test(tst_detailpage LIBS sd_ui SOURCES support/recordinghost.h)
