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

-- The 34 provincial-level divisions of China, in the order of the
-- administrative division codes of GB/T 2260.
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
(31, '新疆'), (32, '台湾'), (33, '香港'), (34, '澳门');

-- The five building-thermal climate zones of GB 50176-2016, Table 4.1.1
-- (first-level zones).
CREATE TABLE "城市气候分区表" (
  "ID" INTEGER PRIMARY KEY,
  "气候分区名称" TEXT
);
INSERT INTO "城市气候分区表" ("ID", "气候分区名称") VALUES
(1, '严寒地区'), (2, '寒冷地区'), (3, '夏热冬冷地区'), (4, '夏热冬暖地区'),
(5, '温和地区');

-- Cities: every provincial capital and a few other large cities.
-- 经度, 纬度: position of the city's meteorological station in GB 50736-2012,
--   Appendix A, Table A (室外空气计算参数), degrees and minutes converted to
--   decimal degrees (0.01 deg). Stations of the table: 上海 徐家汇, 长沙
--   马坡岭, the others under the city's own name.
-- 年平均环境温度: annual mean air temperature of that station, degC, from the
--   same table (statistics 1971-2000; 上海 1971-1998, 长沙 1972-1986,
--   重庆 1971-1986, as the table states).
--   Taipei, Hong Kong and Macau are not in that table: their positions are
--   those of the Central Weather Bureau's Taipei station, the Hong Kong
--   Observatory and the Macau Meteorological and Geophysical Bureau, and
--   their temperatures long-term means of those services, recalled from the
--   literature and rounded.
-- 年平均日照小时数: hours per day = annual sunshine hours / 365; the annual
--   hours (given after each row) are long-term station means rounded to
--   10 h.
-- 水平面年总辐射量: annual global irradiation on the horizontal, MJ/m2,
--   long-term means of the radiation stations rounded to 10 MJ/m2. For
--   Taipei, Hong Kong and Macau, which have no value here, it is derived
--   from the sunshine hours by the Angstrom-Prescott relation with the
--   FAO-56 coefficients, H = sum over the days of (0.25 + 0.50 n/N) Ra
--   (n/N = annual sunshine over annual possible sunshine).
--   Sunshine and irradiation were taken from the handbook literature, not
--   copied from a standard's table; they are to be checked against
--   GB 50495-2009 Table A.0.1 (or the city table of GB 50364) when that
--   table is at hand.
-- 资源区域: solar resource zone derived from the irradiation with the
--   thresholds of GB 50364-2005 (I >= 6700, II 5400-6700, III 4200-5400,
--   IV < 4200 MJ/m2 a).
-- 气候分区: building-thermal climate zone of the city by GB 50176-2016
--   (Figure and Table 4.1.1; Taipei, Hong Kong and Macau by the same
--   criteria as the neighbouring coast).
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
INSERT INTO "Citys" ("ID", "名称", "省id", "经度", "纬度", "年平均日照小时数",
  "水平面年总辐射量", "年平均环境温度", "资源区域", "气候分区") VALUES
(1, '北京', 1, 116.47, 39.80, 7.12, 5450, 12.3, 2, 2), -- 2600 h/a
(2, '天津', 2, 117.07, 39.08, 6.77, 5250, 12.7, 3, 2), -- 2470 h/a
(3, '石家庄', 3, 114.42, 38.03, 6.33, 5020, 13.4, 3, 2), -- 2310 h/a
(4, '太原', 4, 112.55, 37.78, 6.79, 5450, 10.0, 2, 2), -- 2480 h/a
(5, '呼和浩特', 5, 111.68, 40.82, 7.75, 5900, 6.7, 2, 1), -- 2830 h/a
(6, '沈阳', 6, 123.45, 41.73, 6.74, 4950, 8.4, 3, 1), -- 2460 h/a
(7, '大连', 6, 121.63, 38.90, 6.99, 5100, 10.9, 3, 2), -- 2550 h/a
(8, '长春', 7, 125.22, 43.90, 6.99, 4950, 5.7, 3, 1), -- 2550 h/a
(9, '哈尔滨', 8, 126.77, 45.75, 6.79, 4700, 4.2, 3, 1), -- 2480 h/a
(10, '上海', 9, 121.43, 31.17, 5.15, 4600, 16.1, 3, 3), -- 1880 h/a
(11, '南京', 10, 118.80, 32.00, 5.53, 4600, 15.5, 3, 3), -- 2020 h/a
(12, '杭州', 11, 120.17, 30.23, 4.82, 4300, 16.5, 3, 3), -- 1760 h/a
(13, '合肥', 12, 117.23, 31.87, 5.34, 4550, 15.8, 3, 3), -- 1950 h/a
(14, '福州', 13, 119.28, 26.08, 4.47, 4250, 19.8, 3, 4), -- 1630 h/a
(15, '厦门', 13, 118.07, 24.48, 5.56, 4850, 20.6, 3, 4), -- 2030 h/a
(16, '南昌', 14, 115.92, 28.60, 4.93, 4450, 17.6, 3, 3), -- 1800 h/a
(17, '济南', 15, 116.98, 36.68, 6.55, 5000, 14.7, 3, 2), -- 2390 h/a
(18, '青岛', 15, 120.33, 36.07, 6.41, 5000, 12.7, 3, 2), -- 2340 h/a
(19, '郑州', 16, 113.65, 34.72, 5.81, 4750, 14.3, 3, 2), -- 2120 h/a
(20, '武汉', 17, 114.13, 30.62, 5.21, 4450, 16.6, 3, 3), -- 1900 h/a
(21, '长沙', 18, 113.08, 28.20, 4.30, 4050, 17.0, 4, 3), -- 1570 h/a
(22, '广州', 19, 113.33, 23.17, 4.47, 4350, 22.0, 3, 4), -- 1630 h/a
(23, '深圳', 19, 114.10, 22.55, 5.29, 4800, 22.6, 3, 4), -- 1930 h/a
(24, '南宁', 20, 108.35, 22.82, 4.49, 4450, 21.8, 3, 4), -- 1640 h/a
(25, '海口', 21, 110.35, 20.03, 5.45, 4900, 24.1, 3, 4), -- 1990 h/a
(26, '重庆', 22, 106.48, 29.52, 2.82, 3250, 17.7, 4, 3), -- 1030 h/a
(27, '成都', 23, 104.02, 30.67, 3.01, 3650, 16.1, 4, 3), -- 1100 h/a
(28, '贵阳', 24, 106.72, 26.58, 3.15, 3700, 15.3, 4, 5), -- 1150 h/a
(29, '昆明', 25, 102.68, 25.02, 6.03, 5300, 14.9, 3, 5), -- 2200 h/a
(30, '拉萨', 26, 91.13, 29.67, 8.22, 7750, 8.0, 1, 2), -- 3000 h/a
(31, '西安', 27, 108.93, 34.30, 4.99, 4550, 13.7, 3, 2), -- 1820 h/a
(32, '兰州', 28, 103.88, 36.05, 6.71, 5350, 9.8, 3, 2), -- 2450 h/a
(33, '西宁', 29, 101.75, 36.72, 7.29, 6050, 6.1, 2, 1), -- 2660 h/a
(34, '银川', 30, 106.22, 38.48, 7.89, 5950, 9.0, 2, 2), -- 2880 h/a
(35, '乌鲁木齐', 31, 87.62, 43.78, 7.40, 5300, 7.0, 3, 1), -- 2700 h/a
(36, '台北', 32, 121.52, 25.03, 3.84, 4910, 23.0, 3, 4), -- 1400 h/a
(37, '香港', 33, 114.17, 22.30, 5.04, 5620, 23.3, 2, 4), -- 1840 h/a
(38, '澳门', 34, 113.55, 22.20, 4.93, 5560, 22.6, 2, 4); -- 1800 h/a

-- Monthly atmospheric transparency (the clearness number CN of the
-- clear-sky model), one row per city, 站名 = the city's name. No monthly
-- table was at hand, so the values are derived: data/tools/FitTransparency
-- takes every city's position and annual horizontal irradiation and finds
-- the CN that makes the kernel's clear-sky model (ASHRAE constants, tilt 0)
-- give that annual total. The seasonal profile is flat (one value in every
-- month): without monthly data no seasonal shape is assumed. 年平均 is the
-- mean of the twelve months. Rerun the tool after changing a city.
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
(1, '北京', 0.7376, 0.7376, 0.7376, 0.7376, 0.7376, 0.7376, 0.7376, 0.7376, 0.7376, 0.7376, 0.7376, 0.7376, 0.7376),
(2, '天津', 0.7031, 0.7031, 0.7031, 0.7031, 0.7031, 0.7031, 0.7031, 0.7031, 0.7031, 0.7031, 0.7031, 0.7031, 0.7031),
(3, '石家庄', 0.6623, 0.6623, 0.6623, 0.6623, 0.6623, 0.6623, 0.6623, 0.6623, 0.6623, 0.6623, 0.6623, 0.6623, 0.6623),
(4, '太原', 0.7167, 0.7167, 0.7167, 0.7167, 0.7167, 0.7167, 0.7167, 0.7167, 0.7167, 0.7167, 0.7167, 0.7167, 0.7167),
(5, '呼和浩特', 0.8108, 0.8108, 0.8108, 0.8108, 0.8108, 0.8108, 0.8108, 0.8108, 0.8108, 0.8108, 0.8108, 0.8108, 0.8108),
(6, '沈阳', 0.6901, 0.6901, 0.6901, 0.6901, 0.6901, 0.6901, 0.6901, 0.6901, 0.6901, 0.6901, 0.6901, 0.6901, 0.6901),
(7, '大连', 0.6813, 0.6813, 0.6813, 0.6813, 0.6813, 0.6813, 0.6813, 0.6813, 0.6813, 0.6813, 0.6813, 0.6813, 0.6813),
(8, '长春', 0.7147, 0.7147, 0.7147, 0.7147, 0.7147, 0.7147, 0.7147, 0.7147, 0.7147, 0.7147, 0.7147, 0.7147, 0.7147),
(9, '哈尔滨', 0.7007, 0.7007, 0.7007, 0.7007, 0.7007, 0.7007, 0.7007, 0.7007, 0.7007, 0.7007, 0.7007, 0.7007, 0.7007),
(10, '上海', 0.5571, 0.5571, 0.5571, 0.5571, 0.5571, 0.5571, 0.5571, 0.5571, 0.5571, 0.5571, 0.5571, 0.5571, 0.5571),
(11, '南京', 0.5623, 0.5623, 0.5623, 0.5623, 0.5623, 0.5623, 0.5623, 0.5623, 0.5623, 0.5623, 0.5623, 0.5623, 0.5623),
(12, '杭州', 0.5155, 0.5155, 0.5155, 0.5155, 0.5155, 0.5155, 0.5155, 0.5155, 0.5155, 0.5155, 0.5155, 0.5155, 0.5155),
(13, '合肥', 0.5554, 0.5554, 0.5554, 0.5554, 0.5554, 0.5554, 0.5554, 0.5554, 0.5554, 0.5554, 0.5554, 0.5554, 0.5554),
(14, '福州', 0.4894, 0.4894, 0.4894, 0.4894, 0.4894, 0.4894, 0.4894, 0.4894, 0.4894, 0.4894, 0.4894, 0.4894, 0.4894),
(15, '厦门', 0.5508, 0.5508, 0.5508, 0.5508, 0.5508, 0.5508, 0.5508, 0.5508, 0.5508, 0.5508, 0.5508, 0.5508, 0.5508),
(16, '南昌', 0.5247, 0.5247, 0.5247, 0.5247, 0.5247, 0.5247, 0.5247, 0.5247, 0.5247, 0.5247, 0.5247, 0.5247, 0.5247),
(17, '济南', 0.6476, 0.6476, 0.6476, 0.6476, 0.6476, 0.6476, 0.6476, 0.6476, 0.6476, 0.6476, 0.6476, 0.6476, 0.6476),
(18, '青岛', 0.6423, 0.6423, 0.6423, 0.6423, 0.6423, 0.6423, 0.6423, 0.6423, 0.6423, 0.6423, 0.6423, 0.6423, 0.6423),
(19, '郑州', 0.6000, 0.6000, 0.6000, 0.6000, 0.6000, 0.6000, 0.6000, 0.6000, 0.6000, 0.6000, 0.6000, 0.6000, 0.6000),
(20, '武汉', 0.5359, 0.5359, 0.5359, 0.5359, 0.5359, 0.5359, 0.5359, 0.5359, 0.5359, 0.5359, 0.5359, 0.5359, 0.5359),
(21, '长沙', 0.4756, 0.4756, 0.4756, 0.4756, 0.4756, 0.4756, 0.4756, 0.4756, 0.4756, 0.4756, 0.4756, 0.4756, 0.4756),
(22, '广州', 0.4885, 0.4885, 0.4885, 0.4885, 0.4885, 0.4885, 0.4885, 0.4885, 0.4885, 0.4885, 0.4885, 0.4885, 0.4885),
(23, '深圳', 0.5365, 0.5365, 0.5365, 0.5365, 0.5365, 0.5365, 0.5365, 0.5365, 0.5365, 0.5365, 0.5365, 0.5365, 0.5365),
(24, '南宁', 0.4985, 0.4985, 0.4985, 0.4985, 0.4985, 0.4985, 0.4985, 0.4985, 0.4985, 0.4985, 0.4985, 0.4985, 0.4985),
(25, '海口', 0.5378, 0.5378, 0.5378, 0.5378, 0.5378, 0.5378, 0.5378, 0.5378, 0.5378, 0.5378, 0.5378, 0.5378, 0.5378),
(26, '重庆', 0.3868, 0.3868, 0.3868, 0.3868, 0.3868, 0.3868, 0.3868, 0.3868, 0.3868, 0.3868, 0.3868, 0.3868, 0.3868),
(27, '成都', 0.4397, 0.4397, 0.4397, 0.4397, 0.4397, 0.4397, 0.4397, 0.4397, 0.4397, 0.4397, 0.4397, 0.4397, 0.4397),
(28, '贵阳', 0.4279, 0.4279, 0.4279, 0.4279, 0.4279, 0.4279, 0.4279, 0.4279, 0.4279, 0.4279, 0.4279, 0.4279, 0.4279),
(29, '昆明', 0.6046, 0.6046, 0.6046, 0.6046, 0.6046, 0.6046, 0.6046, 0.6046, 0.6046, 0.6046, 0.6046, 0.6046, 0.6046),
(30, '拉萨', 0.9237, 0.9237, 0.9237, 0.9237, 0.9237, 0.9237, 0.9237, 0.9237, 0.9237, 0.9237, 0.9237, 0.9237, 0.9237),
(31, '西安', 0.5716, 0.5716, 0.5716, 0.5716, 0.5716, 0.5716, 0.5716, 0.5716, 0.5716, 0.5716, 0.5716, 0.5716, 0.5716),
(32, '兰州', 0.6871, 0.6871, 0.6871, 0.6871, 0.6871, 0.6871, 0.6871, 0.6871, 0.6871, 0.6871, 0.6871, 0.6871, 0.6871),
(33, '西宁', 0.7840, 0.7840, 0.7840, 0.7840, 0.7840, 0.7840, 0.7840, 0.7840, 0.7840, 0.7840, 0.7840, 0.7840, 0.7840),
(34, '银川', 0.7900, 0.7900, 0.7900, 0.7900, 0.7900, 0.7900, 0.7900, 0.7900, 0.7900, 0.7900, 0.7900, 0.7900, 0.7900),
(35, '乌鲁木齐', 0.7639, 0.7639, 0.7639, 0.7639, 0.7639, 0.7639, 0.7639, 0.7639, 0.7639, 0.7639, 0.7639, 0.7639, 0.7639),
(36, '台北', 0.5602, 0.5602, 0.5602, 0.5602, 0.5602, 0.5602, 0.5602, 0.5602, 0.5602, 0.5602, 0.5602, 0.5602, 0.5602),
(37, '香港', 0.6269, 0.6269, 0.6269, 0.6269, 0.6269, 0.6269, 0.6269, 0.6269, 0.6269, 0.6269, 0.6269, 0.6269, 0.6269),
(38, '澳门', 0.6197, 0.6197, 0.6197, 0.6197, 0.6197, 0.6197, 0.6197, 0.6197, 0.6197, 0.6197, 0.6197, 0.6197, 0.6197);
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
