-- Design database of Tesmora: schema and reference rows.
-- The build runs this file through `sqlite3 -bail` into DataBase/solarData.db.
--
-- Every table has an integer ID; lists are read in ID order, so ordered
-- tables (the Kh, ac and pipe-size tables) are written in the order their
-- lookups walk them. Columns read as numbers are REAL, the energy figures
-- are TEXT (they are read as text and converted), references are INTEGER.
-- Each table names its source or derivation beside it. Catalogue rows are
-- typical products of their kind, not data sheets of any maker; their
-- prices are indicative (yuan) and meant to be replaced by local prices.

PRAGMA foreign_keys = OFF;
BEGIN TRANSACTION;

------------------------------------------------------------------------
-- Locations and climate
------------------------------------------------------------------------

-- The 31 provincial-level divisions of the mainland of China, in the order
-- of the administrative division codes of GB/T 2260 (Taiwan, Hong Kong and
-- Macau have no city below: neither station table covers them).
CREATE TABLE "Provinces" (
  "id" INTEGER PRIMARY KEY,
  "名称" TEXT
);
INSERT INTO "Provinces" ("id", "名称") VALUES
(1, '北京'), (2, '天津'), (3, '河北'), (4, '山西'), (5, '内蒙古'),
(6, '辽宁'), (7, '吉林'), (8, '黑龙江'), (9, '上海'), (10, '江苏'),
(11, '浙江'), (12, '安徽'), (13, '福建'), (14, '江西'), (15, '山东'),
(16, '河南'), (17, '湖北'), (18, '湖南'), (19, '广东'), (20, '广西'),
(21, '海南'), (22, '重庆'), (23, '四川'), (24, '贵州'), (25, '云南'),
(26, '西藏'), (27, '陕西'), (28, '甘肃'), (29, '青海'), (30, '宁夏'),
(31, '新疆');

-- The five building-thermal climate zones of GB 50176-2016, Table 4.1.1
-- (first-level zones).
CREATE TABLE "城市气候分区表" (
  "ID" INTEGER PRIMARY KEY,
  "气候分区名称" TEXT
);
INSERT INTO "城市气候分区表" ("ID", "气候分区名称") VALUES
(1, '严寒地区'), (2, '寒冷地区'), (3, '夏热冬冷地区'), (4, '夏热冬暖地区'),
(5, '温和地区');

-- Cities: the provincial capitals and larger prefecture-level cities of the
-- mainland. The rows are written by data/tools/CityClimate from
-- data/tools/cities.csv and data/tools/station-solar-irradiation.csv (their
-- sources: data/tools/README.md); change those tables and rerun the tool,
-- then FitTransparency. Each row's comment names its irradiation station.
-- 经度, 纬度, 年平均环境温度: the city's row of the station table of
--   GB 50736-2012, Appendix A, Table A (室外空气计算参数): the station's
--   position (degrees and minutes, to 0.01 deg) and annual mean air
--   temperature (degC, statistics 1971-2000 unless the row's comment gives
--   other years). The table's station is the city's own except 上海
--   (徐家汇), 长沙 (马坡岭), 苏州 (吴县东山) and 宁波 (鄞州). Read in a
--   public transcription of the table.
-- 水平面年总辐射量: long-term mean annual global irradiation on the
--   horizontal, MJ/m2, of the station named by number in the row's comment,
--   from the China Daily Solar Radiation Dataset (CDSRD, 1970-2017, complete
--   years only; the comment gives their number and whether the station
--   observes irradiation or the dataset models it from sunshine,
--   temperature and pressure). The station is the one of the city's name
--   (an observing one preferred where several share it) with at least 20
--   complete years (10 when observed); where the city has none, the nearest
--   observing station with 10 or more years within 60 km and 400 m of
--   altitude of the city's station above (its distance is in the comment).
-- 资源区域: solar resource zone derived from the irradiation with the
--   thresholds of GB 50364-2005 (I >= 6700, II 5400-6700, III 4200-5400,
--   IV < 4200 MJ/m2 a).
-- 年平均日照小时数: hours per day = the year's sunshine hours / 365. NOT
--   observed sunshine (the dataset holds none): estimated from the station's
--   monthly irradiation H by the Angstrom-Prescott relation
--   H/H0 = a + b n/N with the FAO-56 coefficients a = 0.25, b = 0.50, not
--   calibrated for these stations. Per month n/N = (H/H0 - a)/b, limited to
--   0..1, where H0 and N are the sums over the month's days (of a common
--   year) of the daily extraterrestrial irradiation and day length at the
--   station (FAO-56 equations 21-25 and 34; February's H includes the leap
--   days, so its H/H0 is up to about 0.9 % high). Where the station's
--   irradiation is itself modelled, the figure is an estimate of an
--   estimate. Months where the relation gives no sunshine are named in the
--   row's comment. The figures the rows had before (hours per day and per
--   year, irradiation) were recalled from the handbook literature and are
--   unsourced; they stand after "before:" in the comments so that the
--   difference shows. Rows that went for want of a station (石家庄
--   6.33 h/d = 2310 h/a, 5020 MJ/m2; 深圳 5.29 h/d = 1930 h/a, 4800 MJ/m2)
--   or of any source (台北 3.84 h/d = 1400 h/a, 4910 MJ/m2; 香港 5.04 h/d
--   = 1840 h/a, 5620 MJ/m2; 澳门 4.93 h/d = 1800 h/a, 5560 MJ/m2; their
--   positions came from the weather services, their temperatures and
--   sunshine were recalled and their irradiation derived from that
--   sunshine).
-- 气候分区: building-thermal climate zone (first level) of GB 50176-2016.
--   For the cities with "before:" it is kept as assigned then (by the
--   zoning of that standard; not checked against a copy of it). For the
--   other cities it is derived from the GB 50736 row: 冬季通风室外计算温度,
--   which that code defines as the mean of the coldest month, and
--   夏季通风室外计算温度, the hottest month's 14:00 mean, an upper bound of
--   that month's mean. By the main index of GB 50176 Table 4.1.1 a coldest
--   month at or below -10 degC is 严寒, -10..0 寒冷, 0..10 夏热冬冷 and
--   above 10 夏热冬暖 (both with the hottest month above 25 degC, taken as
--   met below 1000 m where its 14:00 mean is 28 degC or more), and a
--   hottest month at or below 25 degC with a coldest month of 0..13 温和.
--   Only cities that this places clear of the limits were added: coldest
--   month at most -11, -6 to -1 (below 1500 m), 2 to 8.5 or at least
--   11.5 degC, or 温和 as above; near a limit the standard's second-level
--   index (heating degree-days) can decide otherwise.
-- Left out (71 of the cities considered): without a row in the GB 50736
--   table, 邯郸, 无锡, 泉州, 佛山, 东莞, 珠海, 中山, and 台北, 香港, 澳门
--   (10); without a station by the rule above, 石家庄, 唐山, 运城, 鞍山,
--   四平, 南通, 常州, 丽水, 漳州, 九江, 日照, 威海, 洛阳, 安阳, 黄石, 邵阳,
--   岳阳, 湛江, 深圳, 梅州, 玉林, 宜宾, 内江, 达州, 遵义, 保山, 昭通, 玉溪,
--   宝鸡, 天水 (30); near a zone limit, 张家口, 承德, 大同, 赤峰, 丹东,
--   锦州, 营口, 徐州, 蚌埠, 阜阳, 南平, 临沂, 菏泽, 开封, 新乡, 南阳, 商丘,
--   许昌, 韶关, 柳州, 临沧, 昌都, 日喀则, 林芝, 榆林, 酒泉, 张掖, 武威,
--   固原, 吐鲁番, 哈密 (31).
CREATE TABLE "Citys" (
  "ID" INTEGER PRIMARY KEY,
  "名称" TEXT,
  "省id" INTEGER,
  "经度" REAL,
  "纬度" REAL,
  "年平均日照小时数" REAL,
  "水平面年总辐射量" REAL,
  "年平均环境温度" REAL,
  "资源区域" REAL,
  "气候分区" INTEGER
);
-- BEGIN CityClimate output
INSERT INTO "Citys" ("ID", "名称", "省id", "经度", "纬度", "年平均日照小时数",
  "水平面年总辐射量", "年平均环境温度", "资源区域", "气候分区") VALUES
(1, '北京', 1, 116.47, 39.80, 5.84, 5065.5, 12.3, 3, 2), -- 54511 北京, observed, 45 a; before: 7.12 h/d (2600 h/a), 5450 MJ/m2
(2, '天津', 2, 117.07, 39.08, 5.31, 4896.0, 12.7, 3, 2), -- 54527 天津, observed, 43 a; before: 6.77 h/d (2470 h/a), 5250 MJ/m2
(3, '保定', 3, 115.52, 38.85, 5.03, 4809.6, 12.9, 3, 2), -- 54602 保定, modelled, 36 a
(4, '沧州', 3, 116.83, 38.33, 6.08, 5280.4, 12.9, 3, 2), -- 54616 沧州, modelled, 36 a; temperature 1971~1995
(5, '秦皇岛', 3, 119.60, 39.93, 5.60, 4946.3, 11.0, 3, 2), -- 54449 秦皇岛, modelled, 25 a
(6, '邢台', 3, 114.50, 37.07, 5.08, 4931.1, 13.9, 3, 2), -- 53798 邢台, modelled, 23 a
(7, '太原', 4, 112.55, 37.78, 5.90, 5262.6, 10.0, 3, 2), -- 53772 太原, observed, 40 a; before: 6.79 h/d (2480 h/a), 5450 MJ/m2
(8, '阳泉', 4, 113.55, 37.85, 5.78, 5150.1, 11.3, 3, 2), -- 53782 阳泉, modelled, 36 a
(9, '临汾', 4, 111.50, 36.07, 5.20, 5085.2, 12.6, 3, 2), -- 53963 侯马 (48.2 km), observed, 44 a
(10, '呼和浩特', 5, 111.68, 40.82, 7.20, 5609.1, 6.7, 2, 1), -- 53463 呼和浩特, modelled, 35 a; before: 7.75 h/d (2830 h/a), 5900 MJ/m2
(11, '包头', 5, 109.85, 40.67, 7.77, 5847.9, 7.2, 2, 1), -- 53446 包头市, modelled, 34 a
(12, '通辽', 5, 122.27, 43.60, 7.88, 5603.6, 6.6, 2, 1), -- 54135 通辽, observed, 43 a
(13, '沈阳', 6, 123.45, 41.73, 5.52, 4807.5, 8.4, 3, 1), -- 54342 沈阳, observed, 43 a; before: 6.74 h/d (2460 h/a), 4950 MJ/m2
(14, '大连', 6, 121.63, 38.90, 5.80, 5110.2, 10.9, 3, 2), -- 54662 大连, observed, 42 a; before: 6.99 h/d (2550 h/a), 5100 MJ/m2
(15, '抚顺', 6, 124.08, 41.92, 5.85, 4918.8, 6.8, 3, 1), -- 54351 抚顺, modelled, 42 a
(16, '长春', 7, 125.22, 43.90, 6.77, 5162.0, 5.7, 3, 1), -- 54161 长春, observed, 39 a; before: 6.99 h/d (2550 h/a), 4950 MJ/m2
(17, '吉林', 7, 126.47, 43.95, 5.89, 4833.2, 4.8, 3, 1), -- 54172 吉林城郊, modelled, 37 a; temperature 1971~1995
(18, '通化', 7, 125.90, 41.68, 6.19, 5100.5, 5.6, 3, 1), -- 54363 通化, modelled, 37 a
(19, '哈尔滨', 8, 126.77, 45.75, 6.53, 4948.9, 4.2, 3, 1), -- 50953 哈尔滨, observed, 44 a; before: 6.79 h/d (2480 h/a), 4700 MJ/m2
(20, '齐齐哈尔', 8, 123.92, 47.38, 7.40, 5126.4, 3.9, 3, 1), -- 50745 齐齐哈尔, modelled, 45 a
(21, '牡丹江', 8, 129.60, 44.57, 6.35, 4958.2, 4.3, 3, 1), -- 54094 牡丹江, modelled, 39 a
(22, '佳木斯', 8, 130.28, 46.82, 6.48, 4839.1, 3.6, 3, 1), -- 50873 佳木斯, observed, 38 a
(23, '鸡西', 8, 130.95, 45.28, 6.89, 5104.6, 4.2, 3, 1), -- 50978 鸡西, modelled, 38 a
(24, '上海', 9, 121.43, 31.17, 3.22, 4383.8, 16.1, 3, 3), -- 58367 徐家汇 (3.4 km), observed, 43 a; temperature 1971~1998; before: 5.15 h/d (1880 h/a), 4600 MJ/m2
(25, '南京', 10, 118.80, 32.00, 3.95, 4683.1, 15.5, 3, 3), -- 58238 南京, observed, 37 a; before: 5.53 h/d (2020 h/a), 4600 MJ/m2
(26, '苏州', 10, 120.43, 31.07, 3.33, 4417.3, 16.1, 3, 3), -- 58349 苏州, modelled, 22 a
(27, '杭州', 11, 120.17, 30.23, 3.16, 4397.7, 16.5, 3, 3), -- 58457 杭州, observed, 44 a; before: 4.82 h/d (1760 h/a), 4300 MJ/m2
(28, '宁波', 11, 121.57, 29.87, 3.55, 4593.3, 16.5, 3, 3), -- 58467 慈溪 (46.9 km), observed, 38 a
(29, '温州', 11, 120.65, 28.03, 2.99, 4388.4, 18.1, 3, 3), -- 58659 温州, modelled, 39 a
(30, '金华', 11, 119.65, 29.12, 3.56, 4638.8, 17.3, 3, 3), -- 58549 金华, modelled, 42 a
(31, '衢州', 11, 118.87, 28.97, 3.43, 4575.0, 17.3, 3, 3), -- 58633 衢州, modelled, 37 a
(32, '合肥', 12, 117.23, 31.87, 3.70, 4576.7, 15.8, 3, 3), -- 58321 合肥, observed, 38 a; before: 5.34 h/d (1950 h/a), 4550 MJ/m2
(33, '芜湖', 12, 118.38, 31.33, 3.51, 4513.8, 16.0, 3, 3), -- 58334 芜湖, modelled, 38 a; temperature 1971~1985
(34, '安庆', 12, 117.05, 30.53, 3.27, 4433.8, 16.8, 3, 3), -- 58424 安庆, modelled, 44 a
(35, '福州', 13, 119.28, 26.08, 2.87, 4416.5, 19.8, 3, 4), -- 58847 福州, observed, 48 a; before: 4.47 h/d (1630 h/a), 4250 MJ/m2
(36, '厦门', 13, 118.07, 24.48, 3.90, 4955.1, 20.6, 3, 4), -- 59134 厦门, modelled, 40 a; before: 5.56 h/d (2030 h/a), 4850 MJ/m2
(37, '南昌', 14, 115.92, 28.60, 3.42, 4597.9, 17.6, 3, 3), -- 58606 南昌, observed, 34 a; before: 4.93 h/d (1800 h/a), 4450 MJ/m2
(38, '景德镇', 14, 117.20, 29.30, 3.49, 4583.0, 17.4, 3, 3), -- 58527 景德镇, modelled, 29 a
(39, '赣州', 14, 114.95, 25.85, 3.36, 4670.5, 19.4, 3, 3), -- 57993 赣县 (5.3 km), observed, 41 a
(40, '吉安', 14, 114.97, 27.12, 2.81, 4363.6, 18.4, 3, 3), -- 57799 吉安县, modelled, 28 a
(41, '济南', 15, 116.98, 36.68, 5.19, 5006.1, 14.7, 3, 2), -- 54823 济南, observed, 41 a; before: 6.55 h/d (2390 h/a), 5000 MJ/m2
(42, '青岛', 15, 120.33, 36.07, 4.85, 4848.7, 12.7, 3, 2), -- 54857 青岛, modelled, 40 a; before: 6.41 h/d (2340 h/a), 5000 MJ/m2
(43, '淄博', 15, 118.00, 36.83, 5.22, 5008.9, 13.2, 3, 2), -- 54830 淄博, modelled, 38 a; temperature 1971~1994
(44, '烟台', 15, 121.40, 37.53, 5.37, 5052.9, 12.7, 3, 2), -- 54765 烟台, observed, 34 a; temperature 1971~1991
(45, '潍坊', 15, 119.18, 36.75, 5.63, 5181.3, 12.5, 3, 2), -- 54843 潍坊, modelled, 45 a
(46, '德州', 15, 116.32, 37.43, 5.48, 5092.6, 13.2, 3, 2), -- 54714 德州, modelled, 42 a; temperature 1971~1994
(47, '泰安', 15, 117.15, 36.17, 5.19, 5006.1, 12.8, 3, 2), -- 54823 济南 (49.7 km), observed, 41 a; temperature 1971~1991
(48, '郑州', 16, 113.65, 34.72, 4.52, 4818.7, 14.3, 3, 2), -- 57083 郑州, observed, 42 a; before: 5.81 h/d (2120 h/a), 4750 MJ/m2
(49, '信阳', 16, 114.05, 32.13, 3.82, 4617.3, 15.3, 3, 3), -- 57297 信阳, modelled, 47 a
(50, '武汉', 17, 114.13, 30.62, 3.62, 4606.1, 16.6, 3, 3), -- 57494 武汉, observed, 40 a; before: 5.21 h/d (1900 h/a), 4450 MJ/m2
(51, '宜昌', 17, 111.30, 30.70, 2.46, 4065.3, 16.8, 4, 3), -- 57461 宜昌, observed, 22 a
(52, '荆州', 17, 112.18, 30.33, 2.99, 4327.3, 16.5, 3, 3), -- 57476 荆州, modelled, 30 a
(53, '长沙', 18, 113.08, 28.20, 2.55, 4204.0, 17.0, 3, 3), -- 57687 长沙, observed, 36 a; temperature 1972~1986; before: 4.30 h/d (1570 h/a), 4050 MJ/m2
(54, '常德', 18, 111.68, 29.05, 2.75, 4266.4, 16.9, 3, 3), -- 57662 常德, modelled, 33 a
(55, '衡阳', 18, 112.60, 26.90, 2.45, 4197.4, 18.0, 4, 3), -- 57872 衡阳, modelled, 31 a; no sunshine by the estimate in 1月
(56, '郴州', 18, 113.03, 25.80, 2.11, 4046.3, 18.0, 4, 3), -- 57972 郴州, modelled, 40 a; no sunshine by the estimate in 1月, 3月
(57, '广州', 19, 113.33, 23.17, 3.04, 4546.9, 22.0, 3, 4), -- 59287 广州, observed, 40 a; before: 4.47 h/d (1630 h/a), 4350 MJ/m2
(58, '汕头', 19, 116.68, 23.40, 3.97, 5022.3, 21.5, 3, 4), -- 59316 汕头, observed, 37 a
(59, '阳江', 19, 111.97, 21.87, 3.36, 4761.4, 22.5, 3, 4), -- 59663 阳江, modelled, 34 a
(60, '汕尾', 19, 115.37, 22.80, 3.98, 5034.2, 22.2, 3, 4), -- 59501 汕尾, modelled, 36 a
(61, '河源', 19, 114.68, 23.73, 3.65, 4835.5, 21.5, 3, 4), -- 59293 河源, modelled, 40 a
(62, '南宁', 20, 108.35, 22.82, 2.98, 4581.2, 21.8, 3, 4), -- 59431 南宁, observed, 40 a; before: 4.49 h/d (1640 h/a), 4450 MJ/m2
(63, '桂林', 20, 110.30, 25.32, 2.44, 4194.3, 18.9, 4, 3), -- 57957 桂林, observed, 37 a; no sunshine by the estimate in 2月, 3月
(64, '梧州', 20, 111.30, 23.48, 3.45, 4776.4, 21.1, 3, 4), -- 59265 梧州, modelled, 38 a
(65, '北海', 20, 109.13, 21.45, 3.82, 5040.9, 22.8, 3, 4), -- 59644 北海, observed, 37 a
(66, '百色', 20, 106.60, 23.90, 3.33, 4732.2, 22.0, 3, 4), -- 59211 百色, modelled, 43 a
(67, '钦州', 20, 108.62, 21.95, 3.20, 4705.6, 22.2, 3, 4), -- 59632 钦州, modelled, 44 a
(68, '海口', 21, 110.35, 20.03, 3.92, 5170.0, 24.1, 3, 4), -- 59758 海口, observed, 36 a; before: 5.45 h/d (1990 h/a), 4900 MJ/m2
(69, '三亚', 21, 109.52, 18.23, 5.01, 5737.6, 25.8, 2, 4), -- 59948 三亚, observed, 40 a
(70, '重庆', 22, 106.48, 29.52, 1.47, 3522.4, 17.7, 4, 3), -- 57516 沙坪坝 (7.2 km), observed, 18 a; temperature 1971~1986; no sunshine by the estimate in 1月, 2月, 10月, 11月, 12月; before: 2.82 h/d (1030 h/a), 3250 MJ/m2
(71, '成都', 23, 104.02, 30.67, 1.41, 3580.6, 16.1, 4, 3), -- 56187 温江 (17.1 km), observed, 27 a; no sunshine by the estimate in 10月, 11月; before: 3.01 h/d (1100 h/a), 3650 MJ/m2
(72, '绵阳', 23, 104.68, 31.47, 1.85, 3764.3, 16.2, 4, 3), -- 56196 绵阳, observed, 24 a
(73, '乐山', 23, 103.75, 29.57, 1.36, 3546.4, 17.2, 4, 3), -- 56386 乐山, observed, 21 a; no sunshine by the estimate in 1月, 10月, 11月, 12月
(74, '泸州', 23, 105.43, 28.88, 1.68, 3688.3, 17.7, 4, 3), -- 57604 纳溪 (11.7 km), observed, 13 a; no sunshine by the estimate in 1月, 2月, 11月, 12月
(75, '广元', 23, 105.85, 32.43, 2.37, 3973.2, 16.1, 4, 3), -- 57206 广元, modelled, 35 a
(76, '巴中', 23, 106.77, 31.87, 2.33, 4006.3, 16.9, 4, 3), -- 57313 巴中, modelled, 23 a
(77, '遂宁', 23, 105.58, 30.50, 1.58, 3624.9, 17.4, 4, 3), -- 57411 高坪 (58.9 km), observed, 11 a; no sunshine by the estimate in 1月, 11月, 12月
(78, '贵阳', 24, 106.72, 26.58, 1.49, 3717.6, 15.3, 4, 5), -- 57816 贵阳, observed, 33 a; no sunshine by the estimate in 1月; before: 3.15 h/d (1150 h/a), 3700 MJ/m2
(79, '安顺', 24, 105.92, 26.25, 1.71, 3845.1, 14.1, 4, 5), -- 57806 安顺, modelled, 27 a; no sunshine by the estimate in 1月
(80, '昆明', 25, 102.68, 25.02, 5.53, 5703.4, 14.9, 2, 5), -- 56778 昆明, observed, 38 a; before: 6.03 h/d (2200 h/a), 5300 MJ/m2
(81, '丽江', 25, 100.22, 26.87, 6.19, 5894.1, 12.7, 2, 5), -- 56651 丽江, observed, 45 a
(82, '拉萨', 26, 91.13, 29.67, 9.10, 7173.0, 8.0, 1, 2), -- 55591 拉萨, observed, 41 a; before: 8.22 h/d (3000 h/a), 7750 MJ/m2
(83, '西安', 27, 108.93, 34.30, 4.20, 4713.5, 13.7, 3, 2), -- 57131 泾河 (15.2 km), observed, 11 a; before: 4.99 h/d (1820 h/a), 4550 MJ/m2
(84, '延安', 27, 109.50, 36.60, 6.00, 5338.9, 9.9, 3, 2), -- 53845 延安, observed, 37 a
(85, '汉中', 27, 107.03, 33.07, 3.05, 4274.6, 14.4, 3, 3), -- 57127 汉中, modelled, 33 a
(86, '安康', 27, 109.03, 32.72, 3.87, 4676.2, 15.6, 3, 3), -- 57245 安康, observed, 22 a
(87, '兰州', 28, 103.88, 36.05, 6.44, 5580.8, 9.8, 2, 2), -- 52983 榆中 (31.7 km), observed, 43 a; before: 6.71 h/d (2450 h/a), 5350 MJ/m2
(88, '西宁', 29, 101.75, 36.72, 6.80, 5663.9, 6.1, 2, 1), -- 52866 西宁, observed, 41 a; before: 7.29 h/d (2660 h/a), 6050 MJ/m2
(89, '银川', 30, 106.22, 38.48, 7.48, 5888.4, 9.0, 2, 2), -- 53614 银川, observed, 47 a; before: 7.89 h/d (2880 h/a), 5950 MJ/m2
(90, '乌鲁木齐', 31, 87.62, 43.78, 6.84, 5354.7, 7.0, 3, 1), -- 51463 乌鲁木齐, observed, 45 a; before: 7.40 h/d (2700 h/a), 5300 MJ/m2
(91, '克拉玛依', 31, 84.85, 45.62, 7.01, 5255.6, 8.6, 3, 1); -- 51243 克拉玛依, modelled, 42 a
-- END CityClimate output

-- Monthly atmospheric transparency (the clearness number CN of the
-- clear-sky model), one row per city, 站名 = the city's name. Written by
-- data/tools/FitTransparency: for every month the CN with which the
-- kernel's clear-sky model (ASHRAE constants, horizontal, at the city's
-- position above) gives the monthly irradiation of the city's station
-- (the same station as its 水平面年总辐射量), rounded to 4 decimals and kept
-- at or below 1, the largest transparency the program accepts. The model is
-- linear in CN, so the fit is exact but for the rounding. February's station
-- figure averages in the leap days, the model's February has 28 days, so
-- February's CN is about 0.9 % higher than a fit per day would give. Each
-- row's comment gives the model's residual against the station for the
-- year and for the worst month, in %, and names any month held at the
-- bound 1; none is at present. 年平均 is the mean of the twelve months.
-- Rerun the tool after changing a city.
CREATE TABLE "大气透明系数" (
  "ID" INTEGER PRIMARY KEY,
  "站名" TEXT,
  "1月" REAL, "2月" REAL, "3月" REAL, "4月" REAL, "5月" REAL, "6月" REAL,
  "7月" REAL, "8月" REAL, "9月" REAL, "10月" REAL, "11月" REAL, "12月" REAL,
  "年平均" REAL
);
-- BEGIN FitTransparency output
INSERT INTO "大气透明系数" ("ID", "站名", "1月", "2月", "3月", "4月", "5月", "6月",
  "7月", "8月", "9月", "10月", "11月", "12月", "年平均") VALUES
(1, '北京', 0.7689, 0.7347, 0.7177, 0.7257, 0.7218, 0.6600, 0.5863, 0.6291, 0.6783, 0.6888, 0.7195, 0.7578, 0.6991), -- year -0.00 %, worst month -0.01 % (11月)
(2, '天津', 0.7071, 0.6795, 0.6672, 0.6847, 0.6923, 0.6385, 0.5890, 0.6112, 0.6542, 0.6667, 0.6708, 0.6987, 0.6633), -- year -0.00 %, worst month +0.01 % (2月)
(3, '保定', 0.6744, 0.6566, 0.6715, 0.6964, 0.6982, 0.6444, 0.5588, 0.5871, 0.6221, 0.6380, 0.6465, 0.6580, 0.6460), -- year +0.00 %, worst month -0.01 % (10月)
(4, '沧州', 0.7338, 0.7164, 0.7178, 0.7401, 0.7318, 0.6942, 0.6268, 0.6490, 0.6959, 0.7086, 0.7169, 0.7420, 0.7061), -- year -0.00 %, worst month +0.01 % (7月)
(5, '秦皇岛', 0.7603, 0.7300, 0.7168, 0.7084, 0.6888, 0.6138, 0.5609, 0.6289, 0.6929, 0.6886, 0.7041, 0.7540, 0.6873), -- year -0.00 %, worst month +0.01 % (5月)
(6, '邢台', 0.6651, 0.6763, 0.6583, 0.6724, 0.7039, 0.6365, 0.5642, 0.6098, 0.6270, 0.6496, 0.6324, 0.6421, 0.6448), -- year +0.00 %, worst month +0.01 % (9月)
(7, '太原', 0.7329, 0.6909, 0.6859, 0.7245, 0.7263, 0.6971, 0.6489, 0.6583, 0.6589, 0.7043, 0.7057, 0.7165, 0.6959), -- year +0.00 %, worst month -0.01 % (7月)
(8, '阳泉', 0.7612, 0.7013, 0.7002, 0.7197, 0.7134, 0.6582, 0.6045, 0.6061, 0.6422, 0.6802, 0.7321, 0.7669, 0.6905), -- year +0.00 %, worst month +0.01 % (8月)
(9, '临汾', 0.6611, 0.6493, 0.6439, 0.6954, 0.6967, 0.6725, 0.6356, 0.6391, 0.5995, 0.6187, 0.6452, 0.6709, 0.6523), -- year +0.00 %, worst month -0.01 % (9月)
(10, '呼和浩特', 0.7908, 0.8013, 0.7833, 0.8040, 0.7864, 0.7474, 0.7371, 0.7407, 0.7624, 0.7860, 0.7865, 0.7875, 0.7761), -- year +0.00 %, worst month -0.01 % (12月)
(11, '包头', 0.8712, 0.8388, 0.8186, 0.8223, 0.8119, 0.7762, 0.7581, 0.7629, 0.7709, 0.8131, 0.8487, 0.8851, 0.8148), -- year +0.00 %, worst month +0.01 % (11月)
(12, '通辽', 0.9674, 0.9109, 0.8593, 0.8089, 0.7766, 0.7444, 0.7124, 0.7638, 0.8173, 0.8393, 0.8849, 0.9581, 0.8369), -- year +0.00 %, worst month -0.01 % (5月)
(13, '沈阳', 0.7379, 0.7413, 0.7055, 0.6950, 0.6847, 0.6323, 0.5806, 0.6287, 0.7012, 0.7021, 0.6778, 0.7137, 0.6834), -- year +0.00 %, worst month +0.01 % (7月)
(14, '大连', 0.7533, 0.7268, 0.7147, 0.7204, 0.7106, 0.6545, 0.5798, 0.6369, 0.6981, 0.7051, 0.6889, 0.7338, 0.6936), -- year +0.00 %, worst month +0.01 % (5月)
(15, '抚顺', 0.7882, 0.7819, 0.7330, 0.7145, 0.6979, 0.6467, 0.5847, 0.6333, 0.7128, 0.7110, 0.7122, 0.7577, 0.7062), -- year +0.00 %, worst month -0.01 % (4月)
(16, '长春', 0.8538, 0.8447, 0.7860, 0.7592, 0.7254, 0.7054, 0.6623, 0.7174, 0.7720, 0.7652, 0.7813, 0.8224, 0.7663), -- year +0.00 %, worst month +0.01 % (6月)
(17, '吉林', 0.7675, 0.7734, 0.7168, 0.6961, 0.6986, 0.6824, 0.6370, 0.6717, 0.7314, 0.7086, 0.7131, 0.7318, 0.7107), -- year -0.00 %, worst month +0.01 % (11月)
(18, '通化', 0.7748, 0.7879, 0.7514, 0.7412, 0.7178, 0.6854, 0.6298, 0.6685, 0.7134, 0.7387, 0.7196, 0.7390, 0.7223), -- year +0.00 %, worst month -0.01 % (11月)
(19, '哈尔滨', 0.7750, 0.7965, 0.7658, 0.7404, 0.7290, 0.7199, 0.6866, 0.7229, 0.7603, 0.7600, 0.7635, 0.7655, 0.7488), -- year -0.00 %, worst month +0.01 % (1月)
(20, '齐齐哈尔', 0.9484, 0.9042, 0.8444, 0.7722, 0.7533, 0.7401, 0.7185, 0.7674, 0.7980, 0.8162, 0.8560, 0.9265, 0.8204), -- year -0.00 %, worst month -0.01 % (7月)
(21, '牡丹江', 0.8245, 0.8227, 0.7707, 0.7291, 0.7185, 0.6865, 0.6708, 0.6771, 0.7337, 0.7401, 0.7452, 0.7951, 0.7428), -- year +0.00 %, worst month -0.01 % (8月)
(22, '佳木斯', 0.8347, 0.8253, 0.7768, 0.7288, 0.7222, 0.6954, 0.6923, 0.7046, 0.7380, 0.7516, 0.7998, 0.8390, 0.7590), -- year +0.00 %, worst month -0.01 % (2月)
(23, '鸡西', 0.8814, 0.8613, 0.7948, 0.7520, 0.7261, 0.7234, 0.6981, 0.7248, 0.7655, 0.7671, 0.7985, 0.8389, 0.7777), -- year -0.00 %, worst month -0.01 % (6月)
(24, '上海', 0.4845, 0.4883, 0.4856, 0.5461, 0.5397, 0.4710, 0.5898, 0.6123, 0.5297, 0.5211, 0.5156, 0.5335, 0.5264), -- year +0.00 %, worst month +0.01 % (2月)
(25, '南京', 0.5457, 0.5224, 0.5442, 0.5860, 0.5948, 0.5312, 0.5866, 0.6121, 0.5575, 0.5746, 0.5948, 0.6114, 0.5718), -- year -0.00 %, worst month +0.01 % (9月)
(26, '苏州', 0.4943, 0.4983, 0.5057, 0.5614, 0.5470, 0.4524, 0.5889, 0.5870, 0.5386, 0.5301, 0.5276, 0.5500, 0.5318), -- year -0.00 %, worst month -0.01 % (5月)
(27, '杭州', 0.4686, 0.4542, 0.4623, 0.5199, 0.5293, 0.4788, 0.6239, 0.6158, 0.5109, 0.5306, 0.5294, 0.5420, 0.5221), -- year +0.00 %, worst month +0.01 % (2月)
(28, '宁波', 0.4672, 0.4727, 0.4800, 0.5538, 0.5545, 0.5078, 0.6493, 0.6439, 0.5437, 0.5357, 0.5345, 0.5538, 0.5414), -- year -0.00 %, worst month -0.01 % (3月)
(29, '温州', 0.4773, 0.4392, 0.4297, 0.4759, 0.4456, 0.4621, 0.6303, 0.6243, 0.5584, 0.5456, 0.5083, 0.5462, 0.5119), -- year -0.00 %, worst month +0.01 % (10月)
(30, '金华', 0.4612, 0.4494, 0.4491, 0.5183, 0.5278, 0.5079, 0.6861, 0.6699, 0.5685, 0.5615, 0.5534, 0.5604, 0.5428), -- year -0.00 %, worst month +0.01 % (1月)
(31, '衢州', 0.4492, 0.4419, 0.4294, 0.4778, 0.5091, 0.4854, 0.6786, 0.6786, 0.5807, 0.5668, 0.5619, 0.5737, 0.5361), -- year -0.00 %, worst month -0.01 % (6月)
(32, '合肥', 0.5174, 0.5050, 0.5214, 0.5883, 0.5774, 0.5395, 0.5749, 0.5845, 0.5396, 0.5572, 0.5871, 0.5931, 0.5571), -- year +0.00 %, worst month -0.01 % (1月)
(33, '芜湖', 0.4937, 0.4869, 0.4902, 0.5620, 0.5647, 0.5189, 0.6021, 0.6025, 0.5286, 0.5570, 0.5550, 0.5587, 0.5434), -- year +0.00 %, worst month +0.01 % (2月)
(34, '安庆', 0.4596, 0.4538, 0.4573, 0.5241, 0.5356, 0.4999, 0.6059, 0.6176, 0.5509, 0.5371, 0.5489, 0.5479, 0.5282), -- year +0.00 %, worst month -0.01 % (9月)
(35, '福州', 0.4454, 0.4138, 0.4141, 0.4678, 0.4499, 0.5028, 0.6627, 0.6236, 0.5383, 0.5181, 0.4842, 0.5043, 0.5021), -- year +0.00 %, worst month +0.01 % (1月)
(36, '厦门', 0.5389, 0.4678, 0.4407, 0.4833, 0.4709, 0.5520, 0.6910, 0.6611, 0.6188, 0.6129, 0.5901, 0.6152, 0.5619), -- year -0.01 %, worst month +0.01 % (3月)
(37, '南昌', 0.4142, 0.4217, 0.4080, 0.4854, 0.5207, 0.5125, 0.6897, 0.6809, 0.5995, 0.5648, 0.5518, 0.5545, 0.5336), -- year -0.00 %, worst month -0.01 % (2月)
(38, '景德镇', 0.4589, 0.4606, 0.4402, 0.4819, 0.5187, 0.4738, 0.6493, 0.6744, 0.5926, 0.5760, 0.5668, 0.5996, 0.5411), -- year -0.00 %, worst month -0.01 % (4月)
(39, '赣州', 0.4054, 0.4000, 0.3789, 0.4534, 0.4964, 0.5607, 0.7056, 0.6804, 0.5913, 0.5709, 0.5475, 0.5479, 0.5282), -- year -0.00 %, worst month -0.01 % (3月)
(40, '吉安', 0.3885, 0.3688, 0.3497, 0.4308, 0.4773, 0.5253, 0.6811, 0.6567, 0.5596, 0.5163, 0.5143, 0.5000, 0.4974), -- year -0.00 %, worst month -0.01 % (3月)
(41, '济南', 0.6596, 0.6454, 0.6598, 0.7017, 0.7044, 0.6530, 0.5776, 0.5953, 0.6262, 0.6559, 0.6570, 0.6785, 0.6512), -- year +0.00 %, worst month +0.01 % (8月)
(42, '青岛', 0.6618, 0.6531, 0.6524, 0.6608, 0.6473, 0.5606, 0.5204, 0.5974, 0.6388, 0.6659, 0.6616, 0.6815, 0.6335), -- year +0.00 %, worst month -0.01 % (7月)
(43, '淄博', 0.6584, 0.6536, 0.6642, 0.7015, 0.7007, 0.6488, 0.5818, 0.6072, 0.6353, 0.6451, 0.6645, 0.6696, 0.6526), -- year -0.00 %, worst month -0.01 % (6月)
(44, '烟台', 0.6477, 0.6724, 0.6958, 0.7046, 0.7055, 0.6666, 0.5931, 0.6267, 0.6736, 0.6689, 0.6471, 0.6290, 0.6609), -- year +0.00 %, worst month +0.01 % (11月)
(45, '潍坊', 0.7009, 0.6808, 0.6920, 0.7174, 0.7112, 0.6589, 0.5930, 0.6269, 0.6661, 0.6800, 0.6875, 0.7138, 0.6774), -- year +0.00 %, worst month -0.01 % (4月)
(46, '德州', 0.6788, 0.6530, 0.6771, 0.7098, 0.7125, 0.6758, 0.6032, 0.6300, 0.6557, 0.6669, 0.6721, 0.6758, 0.6676), -- year -0.00 %, worst month -0.00 % (4月)
(47, '泰安', 0.6458, 0.6362, 0.6542, 0.6990, 0.7036, 0.6532, 0.5775, 0.5937, 0.6222, 0.6481, 0.6450, 0.6628, 0.6451), -- year +0.00 %, worst month +0.01 % (6月)
(48, '郑州', 0.5889, 0.5803, 0.5953, 0.6471, 0.6556, 0.6398, 0.5757, 0.5842, 0.5732, 0.6062, 0.6203, 0.6137, 0.6067), -- year -0.00 %, worst month +0.01 % (11月)
(49, '信阳', 0.5340, 0.5221, 0.5351, 0.5903, 0.5842, 0.5774, 0.5858, 0.5733, 0.5349, 0.5541, 0.5806, 0.5820, 0.5628), -- year +0.00 %, worst month +0.01 % (8月)
(50, '武汉', 0.4825, 0.4661, 0.4728, 0.5421, 0.5467, 0.5407, 0.6342, 0.6575, 0.5667, 0.5487, 0.5616, 0.5565, 0.5480), -- year +0.00 %, worst month +0.01 % (9月)
(51, '宜昌', 0.4022, 0.4274, 0.4465, 0.5100, 0.5167, 0.4895, 0.5403, 0.5701, 0.4887, 0.4798, 0.4386, 0.4506, 0.4800), -- year +0.00 %, worst month -0.01 % (9月)
(52, '荆州', 0.4471, 0.4304, 0.4550, 0.5176, 0.5208, 0.5079, 0.6036, 0.6209, 0.5217, 0.5000, 0.5041, 0.5041, 0.5111), -- year -0.01 %, worst month -0.01 % (10月)
(53, '长沙', 0.3649, 0.3680, 0.3671, 0.4513, 0.4850, 0.5038, 0.6433, 0.6215, 0.5355, 0.5014, 0.4898, 0.4571, 0.4824), -- year +0.00 %, worst month +0.01 % (4月)
(54, '常德', 0.4012, 0.3911, 0.4145, 0.4820, 0.5036, 0.5097, 0.6286, 0.6171, 0.5268, 0.4940, 0.5023, 0.4656, 0.4947), -- year -0.00 %, worst month -0.01 % (2月)
(55, '衡阳', 0.3357, 0.3482, 0.3432, 0.4252, 0.4850, 0.5008, 0.6655, 0.6223, 0.5444, 0.4960, 0.4719, 0.4582, 0.4747), -- year -0.00 %, worst month +0.01 % (1月)
(56, '郴州', 0.3215, 0.3385, 0.3262, 0.4139, 0.4431, 0.5038, 0.6647, 0.5832, 0.4894, 0.4597, 0.4665, 0.4322, 0.4536), -- year -0.00 %, worst month -0.01 % (1月)
(57, '广州', 0.4954, 0.3967, 0.3485, 0.3633, 0.4453, 0.5094, 0.6106, 0.5879, 0.5858, 0.6068, 0.6038, 0.6016, 0.5129), -- year +0.00 %, worst month +0.01 % (1月)
(58, '汕头', 0.5579, 0.4769, 0.4433, 0.4679, 0.4902, 0.5577, 0.6719, 0.6454, 0.6207, 0.6342, 0.6141, 0.6064, 0.5655), -- year -0.00 %, worst month -0.01 % (3月)
(59, '阳江', 0.5024, 0.4199, 0.3415, 0.3951, 0.4974, 0.5481, 0.6314, 0.6088, 0.5990, 0.6205, 0.5987, 0.5926, 0.5296), -- year +0.00 %, worst month -0.01 % (1月)
(60, '汕尾', 0.5840, 0.4920, 0.4240, 0.4642, 0.4971, 0.5396, 0.6537, 0.6244, 0.6179, 0.6442, 0.6286, 0.6277, 0.5664), -- year +0.00 %, worst month -0.01 % (5月)
(61, '河源', 0.5416, 0.4646, 0.3965, 0.4318, 0.4724, 0.5322, 0.6392, 0.6210, 0.6160, 0.6245, 0.6183, 0.6147, 0.5477), -- year -0.00 %, worst month +0.01 % (5月)
(62, '南宁', 0.3797, 0.3643, 0.3407, 0.4388, 0.5303, 0.5611, 0.6117, 0.6092, 0.6074, 0.5774, 0.5526, 0.5053, 0.5065), -- year -0.00 %, worst month -0.01 % (4月)
(63, '桂林', 0.3457, 0.3187, 0.3089, 0.3813, 0.4456, 0.4786, 0.6011, 0.6363, 0.6095, 0.5499, 0.5267, 0.4621, 0.4720), -- year -0.00 %, worst month +0.01 % (3月)
(64, '梧州', 0.4292, 0.3968, 0.3495, 0.4190, 0.5162, 0.5690, 0.6660, 0.6478, 0.6266, 0.6210, 0.6040, 0.5532, 0.5332), -- year -0.00 %, worst month -0.01 % (3月)
(65, '北海', 0.4370, 0.3989, 0.3911, 0.4905, 0.6221, 0.6043, 0.6364, 0.6142, 0.6371, 0.6413, 0.6102, 0.5572, 0.5534), -- year -0.00 %, worst month +0.01 % (1月)
(66, '百色', 0.4054, 0.4248, 0.4589, 0.5358, 0.5621, 0.5595, 0.6044, 0.6203, 0.5999, 0.5251, 0.5169, 0.5010, 0.5262), -- year +0.00 %, worst month +0.01 % (3月)
(67, '钦州', 0.3925, 0.3519, 0.3376, 0.4392, 0.5587, 0.5662, 0.6156, 0.6040, 0.6280, 0.6111, 0.5771, 0.5339, 0.5180), -- year -0.00 %, worst month -0.01 % (2月)
(68, '海口', 0.4318, 0.4463, 0.4861, 0.5652, 0.6417, 0.6614, 0.6807, 0.6534, 0.6011, 0.5580, 0.4978, 0.4515, 0.5562), -- year +0.00 %, worst month -0.01 % (2月)
(69, '三亚', 0.6208, 0.5775, 0.5839, 0.6364, 0.6707, 0.6332, 0.6475, 0.6282, 0.5957, 0.6152, 0.6226, 0.6223, 0.6212), -- year +0.00 %, worst month -0.01 % (9月)
(70, '重庆', 0.2424, 0.2863, 0.3792, 0.4646, 0.4547, 0.4408, 0.5600, 0.5918, 0.4314, 0.3320, 0.3165, 0.2413, 0.3951), -- year +0.00 %, worst month +0.01 % (5月)
(71, '成都', 0.3611, 0.3579, 0.4200, 0.4766, 0.4956, 0.4581, 0.4996, 0.5142, 0.3748, 0.3321, 0.3379, 0.3782, 0.4172), -- year -0.00 %, worst month +0.01 % (12月)
(72, '绵阳', 0.3867, 0.4012, 0.4451, 0.4979, 0.5132, 0.4802, 0.5101, 0.5517, 0.3882, 0.3682, 0.3832, 0.4077, 0.4444), -- year +0.00 %, worst month +0.01 % (9月)
(73, '乐山', 0.3045, 0.3481, 0.4096, 0.4829, 0.4725, 0.4684, 0.5012, 0.5305, 0.3824, 0.3241, 0.3316, 0.2967, 0.4044), -- year -0.00 %, worst month +0.01 % (2月)
(74, '泸州', 0.2800, 0.3148, 0.4019, 0.5155, 0.4792, 0.4463, 0.5807, 0.6103, 0.4076, 0.3463, 0.3073, 0.2618, 0.4126), -- year -0.00 %, worst month +0.01 % (1月)
(75, '广元', 0.4254, 0.4194, 0.4440, 0.5374, 0.5514, 0.5204, 0.5389, 0.5614, 0.4173, 0.4083, 0.4316, 0.4500, 0.4755), -- year +0.00 %, worst month +0.01 % (2月)
(76, '巴中', 0.3715, 0.4007, 0.4476, 0.5425, 0.5407, 0.5033, 0.5902, 0.6157, 0.4514, 0.3995, 0.3969, 0.3683, 0.4690), -- year +0.00 %, worst month +0.01 % (12月)
(77, '遂宁', 0.3117, 0.3507, 0.3817, 0.4818, 0.5078, 0.4630, 0.5726, 0.5672, 0.3874, 0.3452, 0.3205, 0.2692, 0.4132), -- year -0.00 %, worst month -0.01 % (12月)
(78, '贵阳', 0.3041, 0.3405, 0.3988, 0.4597, 0.4493, 0.4216, 0.5035, 0.5478, 0.4749, 0.3852, 0.3815, 0.3498, 0.4181), -- year -0.01 %, worst month -0.01 % (2月)
(79, '安顺', 0.3151, 0.3702, 0.4197, 0.4954, 0.4684, 0.4303, 0.5136, 0.5486, 0.4952, 0.3727, 0.3913, 0.3582, 0.4316), -- year +0.00 %, worst month +0.01 % (11月)
(80, '昆明', 0.7969, 0.8064, 0.7815, 0.7687, 0.6826, 0.5452, 0.5141, 0.5568, 0.5179, 0.5691, 0.6750, 0.7358, 0.6625), -- year +0.00 %, worst month +0.01 % (8月)
(81, '丽江', 0.8777, 0.8343, 0.7722, 0.7401, 0.6841, 0.5722, 0.5175, 0.5598, 0.5464, 0.6679, 0.8090, 0.8920, 0.7061), -- year -0.00 %, worst month +0.01 % (8月)
(82, '拉萨', 0.9566, 0.9061, 0.8470, 0.8428, 0.8520, 0.8178, 0.7581, 0.7654, 0.8132, 0.9259, 0.9829, 0.9938, 0.8718), -- year -0.00 %, worst month -0.00 % (10月)
(83, '西安', 0.5363, 0.5451, 0.6012, 0.6715, 0.6360, 0.6459, 0.6156, 0.5854, 0.5036, 0.5035, 0.5542, 0.6044, 0.5836), -- year -0.00 %, worst month +0.01 % (9月)
(84, '延安', 0.7958, 0.7177, 0.6959, 0.7237, 0.7156, 0.7029, 0.6503, 0.6391, 0.6026, 0.6558, 0.7313, 0.7835, 0.7012), -- year +0.00 %, worst month +0.01 % (4月)
(85, '汉中', 0.4619, 0.4551, 0.5100, 0.5770, 0.5777, 0.5592, 0.5945, 0.6158, 0.4725, 0.4416, 0.4253, 0.4685, 0.5133), -- year -0.00 %, worst month -0.01 % (9月)
(86, '安康', 0.5126, 0.5042, 0.5566, 0.6136, 0.6035, 0.6153, 0.6845, 0.6699, 0.5070, 0.4742, 0.4696, 0.5060, 0.5597), -- year -0.00 %, worst month +0.01 % (6月)
(87, '兰州', 0.7928, 0.7636, 0.6909, 0.7293, 0.7180, 0.7030, 0.7076, 0.7096, 0.6361, 0.6744, 0.7722, 0.8322, 0.7275), -- year +0.00 %, worst month +0.01 % (7月)
(88, '西宁', 0.8409, 0.8099, 0.7477, 0.7475, 0.7263, 0.6966, 0.6964, 0.7061, 0.6540, 0.7133, 0.8205, 0.8434, 0.7502), -- year +0.00 %, worst month -0.01 % (1月)
(89, '银川', 0.8161, 0.7982, 0.7623, 0.7814, 0.7855, 0.7856, 0.7715, 0.7657, 0.7450, 0.7849, 0.8268, 0.8366, 0.7883), -- year +0.00 %, worst month +0.01 % (7月)
(90, '乌鲁木齐', 0.6419, 0.6625, 0.7061, 0.7870, 0.7925, 0.7859, 0.7977, 0.8332, 0.8365, 0.8099, 0.6885, 0.6114, 0.7461), -- year -0.00 %, worst month -0.01 % (7月)
(91, '克拉玛依', 0.7393, 0.7376, 0.7676, 0.7891, 0.7919, 0.7763, 0.7852, 0.8259, 0.8285, 0.7894, 0.7020, 0.6564, 0.7658); -- year -0.01 %, worst month -0.01 % (12月)
-- END FitTransparency output

------------------------------------------------------------------------
-- Component catalogues
------------------------------------------------------------------------

-- Solar collectors: typical products of each kind, not a maker's data
-- sheet. μ0, A1, A2 are the efficiency curve on aperture area
-- (η = μ0 - A1·x - A2·G·x², x = (t - ta)/G; A1 in W/(m2 K), A2 in
-- W/(m2 K2)) at the level of collectors of that class tested to
-- GB/T 4271; 采光面积 is the aperture (m2), 宽度 and 长度 the outer size
-- (mm, 长度 up the slope); 造价 is an indicative price per collector (yuan).
-- 类型 holds 平板 or 真空 so that the program shows the matching picture.
CREATE TABLE "Collector" (
  "ID" INTEGER PRIMARY KEY,
  "类型" TEXT,
  "制造商" TEXT,
  "采光面积" REAL,
  "造价" REAL,
  "μ0" REAL,
  "A1" REAL,
  "A2" REAL,
  "宽度" REAL,
  "长度" REAL
);
INSERT INTO "Collector" ("ID", "类型", "制造商", "采光面积", "造价", "μ0", "A1", "A2", "宽度", "长度") VALUES
(1, '平板型', '典型产品 平板 1000×2000', 1.85, 1500, 0.78, 3.6, 0.015, 1000, 2000),
(2, '平板型', '典型产品 平板 1250×2000', 2.35, 1800, 0.78, 3.6, 0.015, 1250, 2000),
(3, '全玻璃真空管型', '典型产品 Φ58×1800 20支', 2.05, 1300, 0.65, 2.0, 0.008, 1600, 2000),
(4, '热管真空管型', '典型产品 Φ70×1800 20支', 2.10, 2600, 0.70, 1.5, 0.006, 1700, 2000);

-- Insulation materials (for tanks and pipes): design thermal conductivity
-- in W/(m K) at a mean temperature of about 25 degC, the usual handbook
-- values of products of each material class (GB 50264 classes); a real
-- product's figure comes from its test report.
CREATE TABLE "水箱保温材料表" (
  "ID" INTEGER PRIMARY KEY,
  "保温层材料名称" TEXT,
  "保温层材料导热系数" REAL
);
INSERT INTO "水箱保温材料表" ("ID", "保温层材料名称", "保温层材料导热系数") VALUES
(1, '硬质聚氨酯泡沫塑料', 0.024),
(2, '柔性泡沫橡塑', 0.036),
(3, '离心玻璃棉', 0.040),
(4, '岩棉', 0.040),
(5, '挤塑聚苯乙烯泡沫塑料', 0.030);

-- Water tanks: typical non-pressurised insulated stainless-steel tanks.
-- 导热系数: stainless steel 06Cr19Ni10, 16.3 W/(m K) (handbook value);
-- 表面散热系数: the outer surface coefficient 11.63 W/(m2 K) that
-- GB/T 8175-2008 sets for heat-loss calculations; insulation conductivity
-- as in 水箱保温材料表. The program works out volume, height and diameters
-- of the chosen tank itself; 内径 is a nominal size and 外径 = 内径 + 2 ×
-- insulation + 10 mm, the rule the program uses. 造价 is indicative (yuan).
CREATE TABLE "WaterTank" (
  "ID" INTEGER PRIMARY KEY,
  "水箱名称" TEXT,
  "水箱材料" TEXT,
  "保温材料名称" TEXT,
  "形状" TEXT,
  "导热系数" REAL,
  "表面散热系数" REAL,
  "保温层材料导热系数" REAL,
  "保温层材料厚度" REAL,
  "内径" REAL,
  "外径" REAL,
  "造价" REAL
);
INSERT INTO "WaterTank" ("ID", "水箱名称", "水箱材料", "保温材料名称", "形状", "导热系数", "表面散热系数",
  "保温层材料导热系数", "保温层材料厚度", "内径", "外径", "造价") VALUES
(1, '圆柱形不锈钢保温水箱（聚氨酯50mm）', '不锈钢06Cr19Ni10', '硬质聚氨酯泡沫塑料', '圆柱体', 16.3, 11.63, 0.024, 50, 1800, 1910, 16000),
(2, '方形不锈钢保温水箱（聚氨酯50mm）', '不锈钢06Cr19Ni10', '硬质聚氨酯泡沫塑料', '长方体', 16.3, 11.63, 0.024, 50, 2000, 2110, 18000),
(3, '圆柱形不锈钢保温水箱（岩棉100mm）', '不锈钢06Cr19Ni10', '岩棉', '圆柱体', 16.3, 11.63, 0.040, 100, 1800, 2010, 15000);

-- Water pipes: typical insulated hot-water pipes. 管路材料 uses the
-- material names of the Hazen-Williams table (钢塑复合管, 铜管).
-- 内径: steel-plastic pipe, the inner diameter of the welded steel pipe of
-- GB/T 3091 (see 公称直径与计算内径对照表); copper, type B tube of
-- GB/T 18033 (22×1.2, 28×1.2, 35×1.5 mm). 外径 is the outside of the
-- bare pipe (steel: the outside diameter of GB/T 3091; copper: of the
-- tube); the insulation of 保温材料厚度 lies around it, and the pipe heat
-- loss takes wall, insulation and surface film in series.
-- 导热系数: carbon steel 45, copper 380 W/(m K) (handbook values);
-- 表面散热系数 11.63 W/(m2 K) (GB/T 8175-2008); insulation conductivity
-- as in 水箱保温材料表; 造价 indicative per metre (yuan).
CREATE TABLE "WaterPipe" (
  "ID" INTEGER PRIMARY KEY,
  "型号" TEXT,
  "管路材料" TEXT,
  "保温材料名称" TEXT,
  "保温材料厚度" REAL,
  "导热系数" REAL,
  "表面散热系数" REAL,
  "保温材料导热系数" REAL,
  "造价" REAL,
  "内径" REAL,
  "外径" REAL
);
INSERT INTO "WaterPipe" ("ID", "型号", "管路材料", "保温材料名称", "保温材料厚度", "导热系数", "表面散热系数",
  "保温材料导热系数", "造价", "内径", "外径") VALUES
(1, '钢塑复合管DN25 聚氨酯保温25mm', '钢塑复合管', '硬质聚氨酯泡沫塑料', 25, 45, 11.63, 0.024, 60, 27.0, 33.5),
(2, '钢塑复合管DN40 聚氨酯保温30mm', '钢塑复合管', '硬质聚氨酯泡沫塑料', 30, 45, 11.63, 0.024, 90, 41.0, 48.0),
(3, '钢塑复合管DN50 聚氨酯保温30mm', '钢塑复合管', '硬质聚氨酯泡沫塑料', 30, 45, 11.63, 0.024, 110, 53.0, 60.0),
(4, '钢塑复合管DN32 橡塑保温25mm', '钢塑复合管', '柔性泡沫橡塑', 25, 45, 11.63, 0.036, 75, 35.75, 42.25),
(5, '铜管DN20（22×1.2）橡塑保温20mm', '铜管', '柔性泡沫橡塑', 20, 380, 11.63, 0.036, 70, 19.6, 22.0),
(6, '铜管DN25（28×1.2）聚氨酯保温25mm', '铜管', '硬质聚氨酯泡沫塑料', 25, 380, 11.63, 0.024, 95, 25.6, 28.0),
(7, '铜管DN32（35×1.5）聚氨酯保温25mm', '铜管', '硬质聚氨酯泡沫塑料', 25, 380, 11.63, 0.024, 130, 32.0, 35.0),
(8, '钢塑复合管DN65 聚氨酯保温40mm', '钢塑复合管', '硬质聚氨酯泡沫塑料', 40, 45, 11.63, 0.024, 150, 68.0, 75.5);

-- Pumps: typical hot-water circulators and in-line hot-water pumps. The
-- IRG rows carry the rated point of the IRG/ISG series of that size
-- (flow 6.3, 12.5, 25 m3/h at 20 m, motors 1.1, 1.5, 3 kW); the canned
-- circulators a typical duty point of their size. 额定流量 in L/s, 扬程 in
-- m, 额定功率 in W, 造价 indicative (yuan). No catalogue gives a flow
-- parameter or a pressure drop for these, so 流量参数 and 压力降 are NULL.
CREATE TABLE "WaterPump" (
  "ID" INTEGER PRIMARY KEY,
  "型号" TEXT,
  "流量参数" REAL,
  "额定流量" REAL,
  "额定功率" REAL,
  "扬程" REAL,
  "压力降" REAL,
  "造价" REAL
);
INSERT INTO "WaterPump" ("ID", "型号", "流量参数", "额定流量", "额定功率", "扬程", "压力降", "造价") VALUES
(1, '屏蔽式热水循环泵 25-40', NULL, 0.42, 60, 3.0, NULL, 600),
(2, '屏蔽式热水循环泵 32-80', NULL, 1.11, 245, 6.0, NULL, 1500),
(3, '热水管道泵 IRG40-125', NULL, 1.75, 1100, 20.0, NULL, 2000),
(4, '热水管道泵 IRG50-125', NULL, 3.47, 1500, 20.0, NULL, 2600),
(5, '热水管道泵 IRG65-125', NULL, 6.94, 3000, 20.0, NULL, 3800);

-- Auxiliary energy kinds. Figures are numeric text (read as text).
-- 热值 in MJ per unit: electricity 3.6 MJ/kWh (definition); natural gas
-- 35.544 MJ/m3 (gas-field gas), raw coal 20.908 MJ/kg and diesel oil
-- 42.652 MJ/kg: the mean lower heating values of GB/T 2589-2008,
-- Appendix A. 效率: the program's own defaults for electric heating (0.9)
-- and gas-fired boilers (0.8); 0.7 for a small coal-fired and 0.85 for an
-- oil-fired hot-water boiler are typical design assumptions, not figures
-- of a standard. 价格: indicative prices in yuan per unit (electricity and
-- gas as the program's defaults); replace them by the local tariffs.
CREATE TABLE "能源类型表" (
  "ID" INTEGER PRIMARY KEY,
  "能源名称" TEXT,
  "价格" TEXT,
  "单位名称(eng)" TEXT,
  "单位名称(chi)" TEXT,
  "效率" TEXT,
  "热值" TEXT
);
INSERT INTO "能源类型表" ("ID", "能源名称", "价格", "单位名称(eng)", "单位名称(chi)", "效率", "热值") VALUES
(1, '电', '0.53', 'kwh', '千瓦小时', '0.9', '3.6'),
(2, '天然气', '1.92', 'm3', '立方米', '0.8', '35.544'),
(3, '煤', '0.8', 'kg', '千克', '0.7', '20.908'),
(4, '油', '7.5', 'kg', '千克', '0.85', '42.652');

------------------------------------------------------------------------
-- Building uses, hot-water quotas and sanitary fixtures
------------------------------------------------------------------------

CREATE TABLE "建筑用途" (
  "ID" INTEGER PRIMARY KEY,
  "名字" TEXT
);
INSERT INTO "建筑用途" ("ID", "名字") VALUES
(1, '住宅'), (2, '别墅'), (3, '宿舍'), (4, '宾馆'), (5, '医院'), (6, '养老院'),
(7, '办公楼'), (8, '公共浴室');

-- Hot-water quotas: GB 50015-2003 (2009 edition), Table 5.1.1-1 热水用水定额.
-- 用水定额下限值 / 上限值: the quota range of the table in litres of 60 degC
-- water per unit (单位, e.g. 人·日 = per person and day); 用水温度 is the 60
-- degC the table is written for (note 1 of the table).
CREATE TABLE "热水用水定额及水温" (
  "ID" INTEGER PRIMARY KEY,
  "用水定额下限值" REAL,
  "用水定额上限值" REAL,
  "用水温度" REAL,
  "单位" TEXT
);
INSERT INTO "热水用水定额及水温" ("ID", "用水定额下限值", "用水定额上限值", "用水温度", "单位") VALUES
(1, 40, 80, 60, '人·日'),
(2, 60, 100, 60, '人·日'),
(3, 70, 110, 60, '人·日'),
(4, 80, 100, 60, '人·日'),
(5, 70, 100, 60, '人·日'),
(6, 40, 80, 60, '人·日'),
(7, 25, 40, 60, '人·日'),
(8, 40, 60, 60, '人·日'),
(9, 50, 80, 60, '人·日'),
(10, 60, 100, 60, '人·日'),
(11, 120, 160, 60, '床位·日'),
(12, 40, 50, 60, '人·日'),
(13, 60, 100, 60, '床位·日'),
(14, 70, 130, 60, '床位·日'),
(15, 110, 200, 60, '床位·日'),
(16, 7, 13, 60, '病人·次'),
(17, 100, 160, 60, '床位·日'),
(18, 50, 70, 60, '床位·日'),
(19, 20, 40, 60, '儿童·日'),
(20, 10, 15, 60, '儿童·日'),
(21, 40, 60, 60, '顾客·次'),
(22, 60, 80, 60, '顾客·次'),
(23, 70, 100, 60, '顾客·次'),
(24, 10, 15, 60, '顾客·次'),
(25, 15, 30, 60, '公斤干衣'),
(26, 15, 20, 60, '顾客·次'),
(27, 7, 10, 60, '顾客·次'),
(28, 3, 8, 60, '顾客·次'),
(29, 5, 10, 60, '人·班'),
(30, 15, 25, 60, '人·次'),
(31, 17, 26, 60, '人·次'),
(32, 2, 3, 60, '座位·次');

-- The building (or facility) of each quota row, worded as in the same table.
CREATE TABLE "用水定额说明" (
  "ID" INTEGER PRIMARY KEY,
  "名字" TEXT,
  "热水用水定额及水温ID" INTEGER
);
INSERT INTO "用水定额说明" ("ID", "名字", "热水用水定额及水温ID") VALUES
(1, '住宅（有自备热水供应和沐浴设备）', 1),
(2, '住宅（有集中热水供应和沐浴设备）', 2),
(3, '别墅', 3),
(4, '酒店式公寓', 4),
(5, '宿舍（Ⅰ类、Ⅱ类）', 5),
(6, '宿舍（Ⅲ类、Ⅳ类）', 6),
(7, '招待所、培训中心、普通旅馆（设公用盥洗室）', 7),
(8, '招待所、培训中心、普通旅馆（设公用盥洗室、淋浴室）', 8),
(9, '招待所、培训中心、普通旅馆（设公用盥洗室、淋浴室、洗衣室）', 9),
(10, '招待所、培训中心、普通旅馆（设单独卫生间、公用洗衣室）', 10),
(11, '宾馆客房（旅客）', 11),
(12, '宾馆客房（员工）', 12),
(13, '医院住院部（设公用盥洗室）', 13),
(14, '医院住院部（设公用盥洗室、淋浴室）', 14),
(15, '医院住院部（设单独卫生间）', 15),
(16, '门诊部、诊疗所', 16),
(17, '疗养院、休养所住房部', 17),
(18, '养老院', 18),
(19, '幼儿园、托儿所（有住宿）', 19),
(20, '幼儿园、托儿所（无住宿）', 20),
(21, '公共浴室（淋浴）', 21),
(22, '公共浴室（淋浴、浴盆）', 22),
(23, '公共浴室（桑拿浴：淋浴、按摩池）', 23),
(24, '理发室、美容院', 24),
(25, '洗衣房', 25),
(26, '餐饮业（营业餐厅）', 26),
(27, '餐饮业（快餐店、职工及学生食堂）', 27),
(28, '餐饮业（酒吧、咖啡厅、茶座、卡拉OK房）', 28),
(29, '办公楼', 29),
(30, '健身中心', 30),
(31, '体育场（馆）运动员淋浴', 31),
(32, '会议厅', 32);

-- Which quota rows each building use offers (our grouping of the rows
-- above; rows of facilities that go with a building, such as its
-- restaurant or laundry, are offered with it).
CREATE TABLE "建筑用途用水定额说明关联表" (
  "ID" INTEGER PRIMARY KEY,
  "建筑用途ID" INTEGER,
  "相关设施ID" INTEGER
);
INSERT INTO "建筑用途用水定额说明关联表" ("ID", "建筑用途ID", "相关设施ID") VALUES
(1, 1, 1), (2, 1, 2), (3, 1, 4),
(4, 2, 3),
(5, 3, 5), (6, 3, 6), (7, 3, 7), (8, 3, 8), (9, 3, 9), (10, 3, 10), (11, 3, 27),
(12, 4, 11), (13, 4, 12), (14, 4, 26), (15, 4, 28), (16, 4, 25), (17, 4, 30),
(18, 5, 13), (19, 5, 14), (20, 5, 15), (21, 5, 16), (22, 5, 25),
(23, 6, 18), (24, 6, 17),
(25, 7, 29), (26, 7, 27), (27, 7, 32),
(28, 8, 21), (29, 8, 22), (30, 8, 23), (31, 8, 24), (32, 8, 31);

-- Supply flow, load equivalent and drain of each kind of fixture.
-- 额定流量最小值 (L/s) and 当量最小值: GB 50015-2003 (2009 edition),
--   Table 3.1.14 (卫生器具的给水额定流量、当量…); for mixing fittings the
--   smaller figure is the one in brackets, which the table gives for hot
--   or cold water counted alone, i.e. the hot-water figure.
-- 排水管径 (mm): the drain of the fixture, GB 50015-2003 Table 4.4.4; where
--   the table gives a range (32~50) the upper size is taken.
-- 最小坡度: the minimum slope of a cast-iron drain of that size,
--   GB 50015-2003 Table 4.4.9 (DN50 0.025, DN75 0.015).
CREATE TABLE "卫生器具排水流量当量和排水管管径最小坡度表" (
  "ID" INTEGER PRIMARY KEY,
  "额定流量最小值" REAL,
  "当量最小值" REAL,
  "排水管径" REAL,
  "最小坡度" REAL
);
INSERT INTO "卫生器具排水流量当量和排水管管径最小坡度表" ("ID", "额定流量最小值", "当量最小值", "排水管径", "最小坡度") VALUES
(1, 0.20, 1.00, 50, 0.025), -- 浴盆, mixing fitting with shower diverter 0.24 (0.20), 1.2 (1.0)
(2, 0.10, 0.50, 50, 0.025), -- 淋浴器, mixing valve 0.15 (0.10), 0.75 (0.50)
(3, 0.10, 0.50, 50, 0.025), -- 洗脸盆, mixing tap 0.15 (0.10), 0.75 (0.50); drain 32~50
(4, 0.10, 0.50, 50, 0.025), -- 洗手盆, mixing tap 0.15 (0.10), 0.75 (0.50); drain 32~50
(5, 0.14, 0.70, 50, 0.025), -- 洗涤盆（池）, mixing tap 0.15~0.20 (0.14), 0.75~1.00 (0.70)
(6, 0.14, 0.70, 75, 0.015), -- 盥洗槽 (per tap), as 5; drain 50~75
(7, 0.07, 0.35, 50, 0.025); -- 净身器, 0.10 (0.07), 0.50 (0.35); drain 40~50

-- Hot water per use and per hour and use temperature of each fixture:
-- GB 50015-2003 (2009 edition), Table 5.1.1-2 (卫生器具的一次和小时热水用水
-- 定额及水温). Where the table gives a range the upper value is stored (the
-- columns are the maxima); a dash of the table (no per-use figure) is
-- NULL. 卫生器具别名 is the fixture's name as listed for a building use.
CREATE TABLE "卫生器具的一次和小时热水用水定额及水温" (
  "ID" INTEGER PRIMARY KEY,
  "卫生器具别名" TEXT,
  "一次用水量最大值" REAL,
  "小时用水量最大值" REAL,
  "使用水温最大值" REAL
);
INSERT INTO "卫生器具的一次和小时热水用水定额及水温" ("ID", "卫生器具别名", "一次用水量最大值", "小时用水量最大值", "使用水温最大值") VALUES
-- 住宅、旅馆、别墅、宾馆、酒店式公寓
(1, '带有淋浴器的浴盆', 150, 300, 40),
(2, '无淋浴器的浴盆', 125, 250, 40),
(3, '淋浴器', 100, 200, 40),
(4, '洗脸盆、盥洗槽水嘴', 3, 30, 30),
(5, '洗涤盆（池）', NULL, 180, 50),
-- 宿舍、招待所、培训中心
(6, '淋浴器（有淋浴小间）', 100, 300, 40),
(7, '淋浴器（无淋浴小间）', NULL, 450, 40),
(8, '盥洗槽水嘴', 5, 80, 30),
-- 医院、疗养院、休养所
(9, '洗手盆', NULL, 25, 35),
(10, '洗涤盆（池）', NULL, 300, 50),
(11, '淋浴器', NULL, 300, 40),
(12, '浴盆', 150, 300, 40),
-- 公共浴室
(13, '浴盆', 125, 250, 40),
(14, '淋浴器（有淋浴小间）', 150, 300, 40),
(15, '淋浴器（无淋浴小间）', NULL, 540, 40),
(16, '洗脸盆', 5, 80, 35),
-- 办公楼
(17, '洗手盆', NULL, 100, 35),
-- 净身器
(18, '净身器', 15, 180, 30);

-- Fixtures: one row per fixture of the hot-water table above, joined to
-- the supply and drain figures of its kind.
CREATE TABLE "卫生器具" (
  "ID" INTEGER PRIMARY KEY,
  "卫生器具名称" TEXT,
  "卫生器具排水表ID" INTEGER,
  "卫生器具用水定额表ID" INTEGER
);
INSERT INTO "卫生器具" ("ID", "卫生器具名称", "卫生器具排水表ID", "卫生器具用水定额表ID") VALUES
(1, '带有淋浴器的浴盆（住宅、旅馆、别墅、宾馆）', 1, 1),
(2, '无淋浴器的浴盆（住宅、旅馆、别墅、宾馆）', 1, 2),
(3, '淋浴器（住宅、旅馆、别墅、宾馆）', 2, 3),
(4, '洗脸盆、盥洗槽水嘴（住宅、旅馆、别墅、宾馆）', 3, 4),
(5, '洗涤盆（池）（住宅、旅馆、别墅、宾馆）', 5, 5),
(6, '淋浴器，有淋浴小间（宿舍、招待所）', 2, 6),
(7, '淋浴器，无淋浴小间（宿舍、招待所）', 2, 7),
(8, '盥洗槽水嘴（宿舍、招待所）', 6, 8),
(9, '洗手盆（医院、疗养院）', 4, 9),
(10, '洗涤盆（池）（医院、疗养院）', 5, 10),
(11, '淋浴器（医院、疗养院）', 2, 11),
(12, '浴盆（医院、疗养院）', 1, 12),
(13, '浴盆（公共浴室）', 1, 13),
(14, '淋浴器，有淋浴小间（公共浴室）', 2, 14),
(15, '淋浴器，无淋浴小间（公共浴室）', 2, 15),
(16, '洗脸盆（公共浴室）', 3, 16),
(17, '洗手盆（办公楼）', 4, 17),
(18, '净身器', 7, 18);

-- The fixtures of each building use (our grouping by the building classes
-- of Table 5.1.1-2; 养老院 takes those of 疗养院, the nearest class).
CREATE TABLE "建筑用途卫生器具关联表" (
  "ID" INTEGER PRIMARY KEY,
  "卫生器具ID" INTEGER,
  "建筑用途ID" INTEGER
);
INSERT INTO "建筑用途卫生器具关联表" ("ID", "卫生器具ID", "建筑用途ID") VALUES
(1, 1, 1), (2, 3, 1), (3, 4, 1), (4, 5, 1),
(5, 1, 2), (6, 3, 2), (7, 4, 2), (8, 5, 2), (9, 18, 2),
(10, 6, 3), (11, 7, 3), (12, 8, 3),
(13, 1, 4), (14, 2, 4), (15, 3, 4), (16, 4, 4),
(17, 9, 5), (18, 10, 5), (19, 11, 5), (20, 12, 5),
(21, 9, 6), (22, 10, 6), (23, 11, 6), (24, 12, 6),
(25, 17, 7),
(26, 13, 8), (27, 14, 8), (28, 15, 8), (29, 16, 8);

------------------------------------------------------------------------
-- Design tables
------------------------------------------------------------------------

-- Hourly variation coefficient Kh of hot water, GB 50015-2003 (the 2003
-- edition, before the 2009 revision turned it into ranges), Table 5.3.1:
-- set 1 住宅、别墅 by residents m (the set the program reads), set 2 旅馆 by
-- beds. Written in ascending m: the lookup takes the first point above m
-- and interpolates; ≤100 and ≥6000 of the table are the end points.
CREATE TABLE "热水小时变化系数Kh值表" (
  "ID" INTEGER PRIMARY KEY,
  "热水小时变化系数Kh值表ID" INTEGER,
  "居住人数m" REAL,
  "Kh" REAL
);
INSERT INTO "热水小时变化系数Kh值表" ("ID", "热水小时变化系数Kh值表ID", "居住人数m", "Kh") VALUES
(1, 1, 100, 5.12), (2, 1, 150, 4.49), (3, 1, 200, 4.13), (4, 1, 250, 3.88),
(5, 1, 300, 3.70), (6, 1, 500, 3.28), (7, 1, 1000, 2.86), (8, 1, 3000, 2.48),
(9, 1, 6000, 2.34),
(10, 2, 150, 6.84), (11, 2, 300, 5.61), (12, 2, 450, 4.97), (13, 2, 600, 4.58),
(14, 2, 900, 4.19), (15, 2, 1200, 3.90);

-- Coefficient αc of the simultaneous-outflow probability
-- U = (1 + αc (Ng - 1)^0.49) / √Ng, GB 50015-2003 (2009 edition),
-- Appendix C (Table C: 给水管段卫生器具给水当量同时出流概率计算式αc系数取值表).
-- U0 in percent, ascending as the lookup walks it.
CREATE TABLE "给水当量同时出流概率计算式ac系数取值表" (
  "ID" INTEGER PRIMARY KEY,
  "U0" REAL,
  "ac" REAL
);
INSERT INTO "给水当量同时出流概率计算式ac系数取值表" ("ID", "U0", "ac") VALUES
(1, 1.0, 0.00323), (2, 1.5, 0.00697), (3, 2.0, 0.01097), (4, 2.5, 0.01512),
(5, 3.0, 0.01939), (6, 3.5, 0.02374), (7, 4.0, 0.02816), (8, 4.5, 0.03263),
(9, 5.0, 0.03715), (10, 6.0, 0.04629), (11, 7.0, 0.05555), (12, 8.0, 0.06489);

-- Nominal size to calculated inner diameter, ascending.
-- 计算内径 (mm): the inner diameter (outside diameter - 2 × wall) of the
--   ordinary welded steel pipe of GB/T 3091-1993 of each size (the pipe
--   inside the steel-plastic composite pipes of the catalogue).
-- 最大流速 (m/s): the hot-water pipe velocities (热水管道的流速) of
--   GB 50015-2003 (2009 edition), clause 5.5.8 and Table 5.5.8:
--   DN15~20 ≤ 0.8, DN25~40 ≤ 1.0, ≥ DN50 ≤ 1.2.
-- 最小流速: the code gives no minimum velocity, so 0 is stored. With the
--   sizes ascending, the pipe chosen for a flow is then the smallest whose
--   velocity does not exceed the maximum; a positive minimum would change
--   nothing but the choice for flows below the smallest size's window.
CREATE TABLE "公称直径与计算内径对照表" (
  "ID" INTEGER PRIMARY KEY,
  "公称直径" TEXT,
  "计算内径" REAL,
  "最大流速" REAL,
  "最小流速" REAL
);
INSERT INTO "公称直径与计算内径对照表" ("ID", "公称直径", "计算内径", "最大流速", "最小流速") VALUES
(1, 'DN15', 15.75, 0.8, 0),   -- 21.25 × 2.75
(2, 'DN20', 21.25, 0.8, 0),   -- 26.75 × 2.75
(3, 'DN25', 27.00, 1.0, 0),   -- 33.5 × 3.25
(4, 'DN32', 35.75, 1.0, 0),   -- 42.25 × 3.25
(5, 'DN40', 41.00, 1.0, 0),   -- 48 × 3.5
(6, 'DN50', 53.00, 1.2, 0),   -- 60 × 3.5
(7, 'DN65', 68.00, 1.2, 0),   -- 75.5 × 3.75
(8, 'DN80', 80.50, 1.2, 0),   -- 88.5 × 4
(9, 'DN100', 106.00, 1.2, 0), -- 114 × 4
(10, 'DN125', 131.00, 1.2, 0), -- 140 × 4.5
(11, 'DN150', 156.00, 1.2, 0); -- 165 × 4.5

------------------------------------------------------------------------
-- Scheme library
------------------------------------------------------------------------

-- One example scheme per building use, each with one of the two systems
-- that have a control. The figures are our worked examples, sized for
-- Beijing as follows (the wizard recomputes them for the project):
-- * daily hot water Qrd = 户数 × 户均人数 × the lower quota of the row;
-- * 集热器面积: the direct-system formula of GB 50364-2005,
--   Ac = Qrd·Cw·(tend - ti)·f / (JT·ηcd·(1 - ηL)) with Cw 4.187 kJ/(kg K),
--   tend 60 degC, ti 15 degC (Beijing ground water 10~15, GB 50015-2003
--   Table 5.1.4), f 50 %, JT 14.93 MJ/(m2 d) (Beijing's horizontal annual
--   mean, the tilt gain not counted), ηcd 0.50, ηL 0.20;
-- * 集热器块数: the area over the collector's outer size, rounded up;
-- * 水箱容积: Qrd rounded up to 100 L (one day's demand); 水箱高度: a
--   cylinder as high as it is wide;
-- * 辅助加热功率: the mean hourly heat Qrd·Cw·(60 - 15)/T (T the hours of
--   use of Table 5.1.1-1), the floor GB 50015-2003 sets for the design
--   heat supply Qg of a storage water heater, rounded up to 1 kW;
-- * pipe sizes: the smallest size of 公称直径与计算内径对照表 within its
--   velocity limit, for the collector flow 0.015 kg/(s m2) × Ac and for the
--   supply flow qg of the simultaneous-outflow method (Kh and αc tables
--   above, the fixtures of the building use); pumps: the first catalogue
--   pump whose rated flow covers that flow;
-- * pipe lengths: an assumed layout with the tank on the roof beside the
--   array (collector loop twice the run from array to tank) and a
--   circulated supply down the building and back.
-- Pictures: data/images/scheme/, drawn by data/tools/SchemePictures.
-- System templates and building models: data/System/, data/BuildModel/.
CREATE TABLE "方案设计表" (
  "ID" INTEGER PRIMARY KEY,
  "建筑用途ID" INTEGER,
  "方案名称" TEXT,
  "建筑大样图文件名" TEXT,
  "示意图文件名" TEXT,
  "集热器特点文字描述" TEXT,
  "系统原理图名称" TEXT,
  "系统XML文件名" TEXT,
  "建筑模型XML文件名" TEXT,
  "系统名称" TEXT,
  "建筑面积（㎡）" TEXT,
  "用水特点" TEXT,
  "目标太阳能保证率(%)" REAL,
  "户数" REAL,
  "户均人数" REAL,
  "集热器面积（㎡）" REAL,
  "水箱容积（L）" REAL,
  "水箱高度（m）" REAL,
  "水箱保温材料厚度（mm）" REAL,
  "辅助加热功率（W）" REAL,
  "集热管路设计长度（m）" REAL,
  "供热管路设计长度（m）" REAL,
  "集热器块数" INTEGER,
  "用水定额说明ID" INTEGER,
  "集热器类型ID" INTEGER,
  "水箱类型ID" INTEGER,
  "水箱保温材料ID" INTEGER,
  "能源类型ID" INTEGER,
  "集热循环管路类型ID" INTEGER,
  "集热管路公称直径ID" INTEGER,
  "集热管路保温材料ID" INTEGER,
  "供热循环管路类型ID" INTEGER,
  "供热管路公称直径ID" INTEGER,
  "供热管路保温材料ID" INTEGER,
  "集热水泵类型ID" INTEGER,
  "供热水泵类型ID" INTEGER
);
INSERT INTO "方案设计表" ("ID", "建筑用途ID", "方案名称", "建筑大样图文件名", "示意图文件名",
  "集热器特点文字描述", "系统原理图名称", "系统XML文件名", "建筑模型XML文件名", "系统名称",
  "建筑面积（㎡）", "用水特点", "目标太阳能保证率(%)", "户数", "户均人数", "集热器面积（㎡）",
  "水箱容积（L）", "水箱高度（m）", "水箱保温材料厚度（mm）", "辅助加热功率（W）",
  "集热管路设计长度（m）", "供热管路设计长度（m）", "集热器块数", "用水定额说明ID",
  "集热器类型ID", "水箱类型ID", "水箱保温材料ID", "能源类型ID", "集热循环管路类型ID",
  "集热管路公称直径ID", "集热管路保温材料ID", "供热循环管路类型ID", "供热管路公称直径ID",
  "供热管路保温材料ID", "集热水泵类型ID", "供热水泵类型ID") VALUES
(1, 1, '住宅集中集热、集中供热方案', '\images\scheme\住宅-大样图.bmp', '\images\scheme\住宅-示意图.bmp',
  '平屋顶，南向成排布置，平板型', '\images\system\温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp', '\System\温差循环+直接换热+非承压水箱+直接辅助加热.xml', '住宅六层.xml', '温差循环+直接换热+非承压水箱+直接辅助加热系统',
  '2000～2500', '全天供应', 50, 24, 3, 68.1, 4400, 1.78, 50, 10000, 30, 76, 35, 2, 1, 1, 1, 1, 2, 5, 1, 3, 6, 1, 2, 4),
(2, 2, '别墅独立系统方案', '\images\scheme\别墅-大样图.bmp', '\images\scheme\别墅-示意图.bmp',
  '坡屋顶南坡，顺坡布置，平板型', '\images\system\温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp', '\System\温差循环+直接换热+非承压水箱+直接辅助加热.xml', '别墅两层.xml', '温差循环+直接换热+非承压水箱+直接辅助加热系统',
  '200～300', '全天供应', 50, 1, 5, 5.5, 400, 0.8, 50, 1000, 16, 22, 3, 3, 1, 1, 1, 1, 5, 2, 1, 6, 3, 1, 1, 1),
(3, 3, '宿舍定时供热方案', '\images\scheme\宿舍-大样图.bmp', '\images\scheme\宿舍-示意图.bmp',
  '平屋顶，南向成排布置，全玻璃真空管型', '\images\system\定温放水+温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp', '\System\定温放水+温差循环+直接换热+非承压水箱+直接辅助加热.xml', '宿舍五层.xml', '定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统',
  '3000～4000', '定时供应', 50, 60, 4, 151.4, 9600, 2.3, 50, 21000, 30, 72, 48, 6, 3, 1, 1, 1, 3, 6, 1, 3, 6, 1, 4, 4),
(4, 4, '宾馆客房集中热水方案', '\images\scheme\宾馆-大样图.bmp', '\images\scheme\宾馆-示意图.bmp',
  '平屋顶，南向成排布置，热管真空管型', '\images\system\温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp', '\System\温差循环+直接换热+非承压水箱+直接辅助加热.xml', '宾馆八层.xml', '温差循环+直接换热+非承压水箱+直接辅助加热系统',
  '4000～5000', '全天供应', 50, 50, 2, 189.3, 12000, 2.48, 50, 27000, 30, 92, 56, 11, 4, 1, 1, 2, 8, 7, 1, 8, 7, 1, 4, 4),
(5, 5, '医院住院部集中热水方案', '\images\scheme\医院-大样图.bmp', '\images\scheme\医院-示意图.bmp',
  '平屋顶，南向成排布置，平板型', '\images\system\温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp', '\System\温差循环+直接换热+非承压水箱+直接辅助加热.xml', '医院五层.xml', '温差循环+直接换热+非承压水箱+直接辅助加热系统',
  '3000～4000', '全天供应', 50, 30, 2, 104.1, 6600, 2.03, 50, 15000, 30, 78, 42, 15, 2, 1, 1, 1, 3, 6, 1, 3, 6, 1, 3, 4),
(6, 6, '养老院集中热水方案', '\images\scheme\养老院-大样图.bmp', '\images\scheme\养老院-示意图.bmp',
  '平屋顶，南向成排布置，平板型', '\images\system\温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp', '\System\温差循环+直接换热+非承压水箱+直接辅助加热.xml', '养老院三层.xml', '温差循环+直接换热+非承压水箱+直接辅助加热系统',
  '2500～3000', '全天供应', 50, 40, 2, 63.1, 4000, 1.72, 50, 9000, 30, 60, 32, 18, 1, 1, 1, 1, 4, 4, 1, 3, 6, 1, 2, 4),
(7, 7, '办公楼盥洗热水方案', '\images\scheme\办公楼-大样图.bmp', '\images\scheme\办公楼-示意图.bmp',
  '平屋顶，南向成排布置，平板型', '\images\system\温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp', '\System\温差循环+直接换热+非承压水箱+直接辅助加热.xml', '办公楼六层.xml', '温差循环+直接换热+非承压水箱+直接辅助加热系统',
  '3000～4000', '工作时间供应', 50, 10, 30, 23.7, 1500, 1.24, 50, 10000, 30, 82, 12, 29, 1, 1, 1, 1, 1, 3, 1, 1, 3, 1, 1, 2),
(8, 8, '公共浴室定温放水方案', '\images\scheme\公共浴室-大样图.bmp', '\images\scheme\公共浴室-示意图.bmp',
  '平屋顶，南向成排布置，全玻璃真空管型', '\images\system\定温放水+温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp', '\System\定温放水+温差循环+直接换热+非承压水箱+直接辅助加热.xml', '公共浴室单层.xml', '定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统',
  '500～800', '定时供应', 50, 20, 10, 126.2, 8000, 2.17, 50, 35000, 20, 40, 40, 21, 3, 1, 1, 2, 3, 6, 1, 3, 6, 1, 4, 3);

COMMIT;
