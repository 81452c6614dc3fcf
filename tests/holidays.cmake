# The national holidays and cuti bersama: the decree table against the
# published announcements, the reckoning rules against the decrees, and the
# holidays merged into the days.
sd_add_test(tst_holidays LIBS sd_events sd_holidays sd_storage Qt6::Sql)
