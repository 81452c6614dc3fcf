# Names shown as text in every rich-text place, and saves that refresh the
# grid, over the whole window offscreen.
sd_add_test(tst_plainnames LIBS sd_ui)
