# Holy days at the turns of the lunar months and the one place that finds a
# day's events, over every day 1900..2100.
sd_add_test(tst_holydays LIBS sd_events sd_storage sd_eventrecord Qt6::Sql)
