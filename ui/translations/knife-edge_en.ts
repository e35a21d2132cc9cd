<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AttenuationComparison</name>
    <message>
        <source>приближение</source>
        <translation>approximation</translation>
    </message>
    <message>
        <source>точный расчёт</source>
        <translation>exact calculation</translation>
    </message>
    <message>
        <source>ITU-R P.526</source>
        <translation>ITU-R P.526</translation>
    </message>
</context>
<context>
    <name>ChartMenu</name>
    <message>
        <source>Копировать изображение</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Сохранить изображение (PNG, SVG)…</source>
        <translation>Save image (PNG, SVG)…</translation>
    </message>
    <message>
        <source>Копировать данные (CSV)</source>
        <translation>Copy data (CSV)</translation>
    </message>
    <message>
        <source>Сохранить данные (CSV)…</source>
        <translation>Save data (CSV)…</translation>
    </message>
    <message>
        <source>Восстановить масштаб</source>
        <translation>Restore axes</translation>
    </message>
    <message>
        <source>Обозначения</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Кривая точного расчёта</source>
        <translation>Exact curve</translation>
    </message>
    <message>
        <source>Кривая ITU-R P.526</source>
        <translation>ITU-R P.526 curve</translation>
    </message>
</context>
<context>
    <name>ChartReadout</name>
    <message>
        <source>%1 = %2 м, y = %3 м</source>
        <translation>%1 = %2 m, y = %3 m</translation>
    </message>
    <message>
        <source>препятствие: просвет h = %1 м</source>
        <translation>obstacle: clearance h = %1 m</translation>
    </message>
    <message>
        <source>зона %1: полувысота %2 м</source>
        <translation>zone %1: half-height %2 m</translation>
    </message>
    <message>
        <source>край препятствия: y = -h, h = %1 м</source>
        <translation>obstacle edge: y = -h, h = %1 m</translation>
    </message>
    <message>
        <source>зона %1: радиус %2 м</source>
        <translation>zone %1: radius %2 m</translation>
    </message>
    <message>
        <source>множитель ослабления: %1</source>
        <translation>attenuation factor: %1</translation>
    </message>
    <message>
        <source>маркер %1 из %2 (текущий случай): %3; %4</source>
        <translation>marker %1 of %2 (current case): %3; %4</translation>
    </message>
    <message>
        <source>опорная линия: просвет -R1</source>
        <translation>reference line: clearance -R1</translation>
    </message>
    <message>
        <source>опорная линия: просвет R1</source>
        <translation>reference line: clearance R1</translation>
    </message>
    <message>
        <source>приближение: %1 = %2 дБ, Δ %3 дБ</source>
        <translation>approximation: %1 = %2 dB, Δ %3 dB</translation>
    </message>
    <message>
        <source>точный расчёт: %1 = %2 дБ</source>
        <translation>exact calculation: %1 = %2 dB</translation>
    </message>
    <message>
        <source>ITU-R P.526: %1 = %2 дБ, Δ %3 дБ</source>
        <translation>ITU-R P.526: %1 = %2 dB, Δ %3 dB</translation>
    </message>
    <message>
        <source>Δ — разность с точным</source>
        <translation>Δ: difference from the exact factor</translation>
    </message>
    <message>
        <source>текущий случай: приближение %2 = %3 дБ, точно %4 = %5 дБ (v = %1)</source>
        <translation>this case: approximation %2 = %3 dB, exact %4 = %5 dB (v = %1)</translation>
    </message>
    <message>
        <source>приведенный просвет: %1</source>
        <translation>reduced clearance: %1</translation>
    </message>
</context>
<context>
    <name>ChartTools</name>
    <message>
        <source>z, м — от середины трассы (r и z0 заданы в км)</source>
        <translation>z, m from the middle of the path (r and z0 in km)</translation>
    </message>
    <message>
        <source>y, м — над линией прямой видимости</source>
        <translation>y, m above the line of sight</translation>
    </message>
    <message>
        <source>x, м — в плоскости препятствия</source>
        <translation>x, m in the plane of the obstacle</translation>
    </message>
    <message>
        <source>y, м</source>
        <translation>y, m</translation>
    </message>
    <message>
        <source>множитель ослабления, раз</source>
        <translation>attenuation factor</translation>
    </message>
    <message>
        <source>Зоны</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Сохранить изображение диаграммы</source>
        <translation>Save the chart image</translation>
    </message>
    <message>
        <source>Сохранить данные диаграммы</source>
        <translation>Save the chart data</translation>
    </message>
    <message>
        <source>зон: %1; край препятствия: y = -%2 м</source>
        <translation>zones: %1; obstacle edge: y = -%2 m</translation>
    </message>
    <message>
        <source>приведенная величина просвета</source>
        <translation>reduced clearance</translation>
    </message>
    <message>
        <source>текущий случай: приведенный просвет %1, множитель ослабления %2 (%3 дБ)</source>
        <translation>this case: reduced clearance %1, attenuation factor %2 (%3 dB)</translation>
    </message>
    <message>
        <source>зон: %1; препятствие: z = %2 м, h = %3 м</source>
        <translation>zones: %1; obstacle: z = %2 m, h = %3 m</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Число зон Френеля не может быть больше 10.</source>
        <translation>Number of Fresnel zones cannot exceed 10.</translation>
    </message>
    <message>
        <source>Недостаточно входных данных!</source>
        <translation>Not enough input data!</translation>
    </message>
    <message>
        <source>Частота передатчика, f</source>
        <translation>Frequency, f</translation>
    </message>
    <message>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Удаление приемника, r</source>
        <translation>Distance to receiver, r</translation>
    </message>
    <message>
        <source>км</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Удаление препятствия, z0</source>
        <translation>Distance to obstacle, z0</translation>
    </message>
    <message>
        <source>Величина просвета, h</source>
        <translation>Clearance, h</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Число зон Френеля</source>
        <translation>Fresnel zones</translation>
    </message>
    <message>
        <source>Длина волны</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>Волновое число</source>
        <translation>Wave number</translation>
    </message>
    <message>
        <source>Величина просвета</source>
        <translation>Clearance</translation>
    </message>
    <message>
        <source>(множ.ослаб. = 1)</source>
        <translation>(factor = 1)</translation>
    </message>
    <message>
        <source>Приведенная </source>
        <translation>Reduced </translation>
    </message>
    <message>
        <source>величина просвета</source>
        <translation>clearance</translation>
    </message>
    <message>
        <source>Множитель ослабления</source>
        <translation>Attenuation factor</translation>
    </message>
    <message>
        <source>раз</source>
        <translation>×</translation>
    </message>
    <message>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Точный расчёт: множитель ослабления впервые равен 1 при просвете %1 м (%2·R1).
Практическое правило %3·R1: просвет %4 м.
R1 = %5 м — радиус первой зоны Френеля у препятствия.</source>
        <translation>Exact calculation: the attenuation factor first equals 1 at a clearance of %1 m (%2·R1).
Rule of thumb %3·R1: a clearance of %4 m.
R1 = %5 m is the radius of the first Fresnel zone at the obstacle.</translation>
    </message>
    <message>
        <source>Влияние препятствий на распространение радиоволн - ВЕЛНОР 2009</source>
        <translation>Effect of obstacles on radio-wave propagation - VELNOR 2009</translation>
    </message>
    <message>
        <source>Учебная программа по распространению радиоволн</source>
        <translation>A teaching program on radio-wave propagation</translation>
    </message>
    <message>
        <source>Исследование влияния препятствий на распространение радиоволн.</source>
        <translation>A study of the effect of obstacles on radio-wave propagation.</translation>
    </message>
    <message>
        <source>Выберите вариант</source>
        <translation>Choose a variant</translation>
    </message>
    <message>
        <source>или введите данные вручную:</source>
        <translation>or enter the data by hand:</translation>
    </message>
    <message>
        <source>Исходные данные:</source>
        <translation>Input data:</translation>
    </message>
    <message>
        <source>Число зон Френеля не может быть более 10.</source>
        <translation>Number of Fresnel zones cannot exceed 10.</translation>
    </message>
    <message>
        <source>Результаты:</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>Частота передатчика, f (МГц)</source>
        <translation>Frequency, f (MHz)</translation>
    </message>
    <message>
        <source>Удаление приемника, r (км)</source>
        <translation>Distance to receiver, r (km)</translation>
    </message>
    <message>
        <source>Удаление препятствия, z0 (км)</source>
        <translation>Distance to obstacle, z0 (km)</translation>
    </message>
    <message>
        <source>Величина просвета, h (м)</source>
        <translation>Clearance, h (m)</translation>
    </message>
    <message>
        <source>Длина волны (м)</source>
        <translation>Wavelength (m)</translation>
    </message>
    <message>
        <source>Величина просвета (множ.ослаб. = 1) (м)</source>
        <translation>Clearance (factor = 1) (m)</translation>
    </message>
    <message>
        <source>Приведенная величина просвета</source>
        <translation>Reduced clearance</translation>
    </message>
    <message>
        <source>Множитель ослабления (раз)</source>
        <translation>Attenuation factor (×)</translation>
    </message>
    <message>
        <source>Множитель ослабления (дБ)</source>
        <translation>Attenuation factor (dB)</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Геометрия трассы: точки Q и P, экран, просвет h</source>
        <translation>Path geometry: points Q and P, the screen, clearance h</translation>
    </message>
    <message>
        <source>Продольное сечение</source>
        <translation>Longitudinal section</translation>
    </message>
    <message>
        <source>Поперечное сечение</source>
        <translation>Cross-section</translation>
    </message>
    <message>
        <source>Вычислить (F9, Ctrl+Enter)</source>
        <translation>Compute (F9, Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл:
%1

Причина: %2</source>
        <translation>The file could not be saved:
%1

Reason: %2</translation>
    </message>
    <message>
        <source>Сохранение файла</source>
        <translation>Saving a file</translation>
    </message>
    <message>
        <source>не указано имя файла</source>
        <translation>no file name was given</translation>
    </message>
    <message>
        <source>не удалось подготовить содержимое файла</source>
        <translation>the content of the file could not be made</translation>
    </message>
    <message>
        <source>Копировать исходные данные и результаты</source>
        <translation>Copy the inputs and the results</translation>
    </message>
    <message>
        <source>Изображение PNG</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>Рисунок SVG</source>
        <translation>SVG drawing</translation>
    </message>
    <message>
        <source>Таблица CSV</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>Очистить (Ctrl+Shift+Delete)</source>
        <translation>Clear (Ctrl+Shift+Delete)</translation>
    </message>
    <message>
        <source>нет такой папки</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>нет прав на запись в эту папку</source>
        <translation>no permission to write in this folder</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>диск или папка только для чтения</source>
        <translation>the disk or folder is read-only</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>В долях R1: h = %1 м = %2·R1, h0 = %3 м = %4·R1.</source>
        <translation>In units of R1: h = %1 m = %2·R1, h0 = %3 m = %4·R1.</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Исходные данные в полях изменены после расчёта (%1): результаты относятся к данным выше.</source>
        <translation>The inputs in the fields have been changed since the computation (%1): the results belong to the inputs above.</translation>
    </message>
    <message>
        <source>Последний расчёт остановлен сообщением «%1»: результаты относятся к данным выше.</source>
        <translation>The last computation stopped with the message “%1”: the results belong to the inputs above.</translation>
    </message>
    <message>
        <source>Последний расчёт прерван ошибкой «%1»: результаты относятся к данным выше.</source>
        <translation>The last computation ended with the error “%1”: the results belong to the inputs above.</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>это символьная ссылка, которая никуда не ведёт</source>
        <translation>it is a symbolic link to nothing (a dangling link)</translation>
    </message>
    <message>
        <source>это петля символьных ссылок</source>
        <translation>it is a loop of symbolic links</translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>это именованный канал (FIFO), а не файл</source>
        <translation>it is a named pipe (FIFO), not a file</translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>файл защищён от записи</source>
        <translation>the file is write-protected</translation>
    </message>
</context>
<context>
    <name>PhysicsTools</name>
    <message>
        <source>множитель 1</source>
        <translation>factor 1</translation>
    </message>
    <message>
        <source>0.6·R1</source>
        <translation>0.6·R1</translation>
    </message>
    <message>
        <source>касание: ½</source>
        <translation>grazing: ½</translation>
    </message>
    <message>
        <source>Отметки: множитель 1, h0, 0.6·R1, касание</source>
        <translation>Marks: factor 1, h0, 0.6·R1, grazing</translation>
    </message>
    <message>
        <source>Спираль Корню…</source>
        <translation>Cornu spiral…</translation>
    </message>
    <message>
        <source>Точность приближения…</source>
        <translation>Accuracy of the approximation…</translation>
    </message>
    <message>
        <source>Множитель ослабления: три расчёта</source>
        <translation>Attenuation factor: three calculations</translation>
    </message>
    <message>
        <source>Разность с точным расчётом, дБ</source>
        <translation>Difference from the exact factor, dB</translation>
    </message>
    <message>
        <source>Наибольшие разности с точным расчётом:</source>
        <translation>The largest differences from the exact factor:</translation>
    </message>
    <message>
        <source>ITU-R P.526 (его формула при v &gt; -0.78): до %1 дБ при v = %2 на освещённом участке, до %3 дБ при v = %4 в тени; при v ≤ -0.78 он равен 1, и вся разность — колебания точного множителя</source>
        <translation>ITU-R P.526 (its formula for v &gt; -0.78): down to %1 dB at v = %2 in the lit region, up to %3 dB at v = %4 in the shadow; for v ≤ -0.78 it is 1, and the whole difference is the swing of the exact factor</translation>
    </message>
    <message>
        <source>приближение: %1, Δ %2 дБ</source>
        <translation>approximation: %1, Δ %2 dB</translation>
    </message>
    <message>
        <source>точный расчёт: %1</source>
        <translation>exact calculation: %1</translation>
    </message>
    <message>
        <source>ITU-R P.526: %1, Δ %2 дБ</source>
        <translation>ITU-R P.526: %1, Δ %2 dB</translation>
    </message>
    <message>
        <source>Δ — разность с точным</source>
        <translation>Δ: difference from the exact factor</translation>
    </message>
    <message>
        <source>Точность приближения</source>
        <translation>Accuracy of the approximation</translation>
    </message>
    <message>
        <source>множитель ослабления, раз</source>
        <translation>attenuation factor</translation>
    </message>
    <message>
        <source>разность, дБ</source>
        <translation>difference, dB</translation>
    </message>
    <message>
        <source>точный расчёт</source>
        <translation>exact calculation</translation>
    </message>
    <message>
        <source>ITU-R P.526</source>
        <translation>ITU-R P.526</translation>
    </message>
    <message>
        <source>приближение − точный</source>
        <translation>approximation − exact</translation>
    </message>
    <message>
        <source>ITU-R − точный</source>
        <translation>ITU-R − exact</translation>
    </message>
    <message>
        <source>Спираль Корню</source>
        <translation>Cornu spiral</translation>
    </message>
    <message>
        <source>v &gt; 0: тень (вершина выше линии прямой видимости)</source>
        <translation>v &gt; 0: shadow (the top above the line of sight)</translation>
    </message>
    <message>
        <source>t = v = %1: вектор до глаза (½, ½) длиной %2, множитель %2/√2 = %3</source>
        <translation>t = v = %1: vector to the eye (½, ½) of length %2, factor %2/√2 = %3</translation>
    </message>
    <message>
        <source>курсор на «Множителе ослабления»: t = %1, множитель %2</source>
        <translation>cursor on “Attenuation factor”: t = %1, factor %2</translation>
    </message>
    <message>
        <source>C = %1, S = %2</source>
        <translation>C = %1, S = %2</translation>
    </message>
    <message>
        <source>множитель ослабления (точный расчёт): %1</source>
        <translation>attenuation factor (exact): %1</translation>
    </message>
    <message>
        <source>C(t) — косинус-интеграл Френеля</source>
        <translation>C(t), the Fresnel cosine integral</translation>
    </message>
    <message>
        <source>S(t) — синус-интеграл Френеля</source>
        <translation>S(t), the Fresnel sine integral</translation>
    </message>
    <message>
        <source>отметка: точный множитель впервые равен 1 (v = %1, h = %2·R1)</source>
        <translation>mark: the exact factor first equals 1 (v = %1, h = %2·R1)</translation>
    </message>
    <message>
        <source>отметка: правило 0.6·R1 (v = %1)</source>
        <translation>mark: the 0.6·R1 rule (v = %1)</translation>
    </message>
    <message>
        <source>отметка: касание линии прямой видимости (v = 0), множитель 0.5</source>
        <translation>mark: grazing the line of sight (v = 0), factor 0.5</translation>
    </message>
    <message>
        <source>Закрепить случай для сравнения</source>
        <translation>Keep this case for comparison</translation>
    </message>
    <message>
        <source>просвет при этом v: h = %1 м = %2·R1</source>
        <translation>clearance at this v: h = %1 m = %2·R1</translation>
    </message>
    <message>
        <source>h = %1 м = %2·R1</source>
        <translation>h = %1 m = %2·R1</translation>
    </message>
    <message>
        <source>приближение программы: %1 дБ при v = %2 на [-4; 0.5], %3 дБ при v = %4 на оси «Множителя ослабления» [-4; 0.7]</source>
        <translation>the program&apos;s approximation: %1 dB at v = %2 over [-4; 0.5], %3 dB at v = %4 over the X axis of “Attenuation factor” [-4; 0.7]</translation>
    </message>
    <message>
        <source>приведенный просвет: %1</source>
        <translation>reduced clearance: %1</translation>
    </message>
    <message>
        <source>Множитель ослабления при приведенном просвете v от -4 до 4: приближение программы, точный расчёт и ITU-R P.526</source>
        <translation>The attenuation factor at reduced clearances v from -4 to 4: the program&apos;s approximation, the exact calculation and ITU-R P.526</translation>
    </message>
    <message>
        <source>Разность с точным множителем в дБ при v от -4 до 4: приближение программы и ITU-R P.526</source>
        <translation>The difference from the exact factor in dB at v from -4 to 4: the program&apos;s approximation and ITU-R P.526</translation>
    </message>
    <message>
        <source>приведенный просвет v</source>
        <translation>reduced clearance v</translation>
    </message>
    <message>
        <source>приближение программы</source>
        <translation>the program&apos;s approximation</translation>
    </message>
    <message>
        <source>приближение программы: C = %1, S = %2, множитель %3; зазор %4</source>
        <translation>the program&apos;s approximation: C = %1, S = %2, factor %3; gap %4</translation>
    </message>
    <message>
        <source>t = %1 (приведенный просвет)</source>
        <translation>t = %1 (reduced clearance)</translation>
    </message>
    <message>
        <source>точка приближения программы при t = %1</source>
        <translation>the program&apos;s approximation at t = %1</translation>
    </message>
    <message>
        <source>Кривая точных интегралов Френеля (C(t), S(t)) при t от -5 до 5 с глазами в (-½, -½) и (½, ½); точка случая при t = v и вектор от неё до верхнего глаза: его длина, делённая на √2, — множитель ослабления</source>
        <translation>The curve of the exact Fresnel integrals (C(t), S(t)) for t from -5 to 5, its eyes at (-½, -½) and (½, ½); the case&apos;s point at t = v and the vector from it to the upper eye: its length over √2 is the attenuation factor</translation>
    </message>
    <message>
        <source>h0 программы</source>
        <translation>the program&apos;s h0</translation>
    </message>
    <message>
        <source>отметка: h0 программы (v = %1, h = %2·R1), точный множитель здесь %3</source>
        <translation>mark: the program&apos;s h0 (v = %1, h = %2·R1), the exact factor here %3</translation>
    </message>
    <message>
        <source>этот маркер: h = %1 м = %2·R1</source>
        <translation>this marker: h = %1 m = %2·R1</translation>
    </message>
    <message>
        <source>текущий случай: h = %1 м = %2·R1, v = %3</source>
        <translation>this case: h = %1 m = %2·R1, v = %3</translation>
    </message>
    <message>
        <source>закреплено (серым): h = %4 м при f = %1 МГц, r = %2 км, z0 = %3 км
  v = %5, множитель %6 (%7 дБ)</source>
        <translation>kept (in grey): h = %4 m at f = %1 MHz, r = %2 km, z0 = %3 km
  v = %5, factor %6 (%7 dB)</translation>
    </message>
    <message>
        <source>Серия расчётов…</source>
        <translation>Series of computations…</translation>
    </message>
    <message>
        <source>START, STOP и STEP — десятичные числа</source>
        <translation>START, STOP and STEP are decimal numbers</translation>
    </message>
    <message>
        <source>шаг равен 0</source>
        <translation>the step is 0</translation>
    </message>
    <message>
        <source>шаг ведёт в сторону от STOP</source>
        <translation>the step leads away from STOP</translation>
    </message>
    <message>
        <source>больше %1 строк: окно считает не больше %1 за один раз</source>
        <translation>more than %1 rows: the window computes at most %1 at a time</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>текущий случай: %1 = %2, результат %3</source>
        <translation>this case: %1 = %2, result %3</translation>
    </message>
    <message>
        <source>Серия расчётов</source>
        <translation>Series of computations</translation>
    </message>
    <message>
        <source>Изменяется:</source>
        <translation>Varied:</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>шаг</source>
        <translation>step</translation>
    </message>
    <message>
        <source>На графике:</source>
        <translation>Charted:</translation>
    </message>
    <message>
        <source>Изменяемая величина</source>
        <translation>Varied input</translation>
    </message>
    <message>
        <source>Начальное значение, START</source>
        <translation>First value, START</translation>
    </message>
    <message>
        <source>Конечное значение, STOP</source>
        <translation>Last value, STOP</translation>
    </message>
    <message>
        <source>Шаг, STEP</source>
        <translation>Step, STEP</translation>
    </message>
    <message>
        <source>Результат на графике</source>
        <translation>Charted result</translation>
    </message>
    <message>
        <source>Таблица серии</source>
        <translation>Series table</translation>
    </message>
    <message>
        <source>График серии</source>
        <translation>Series chart</translation>
    </message>
    <message>
        <source>Выбранный результат в зависимости от изменяемой величины; красная линия — текущий случай</source>
        <translation>The chosen result over the varied input; the red line is this case</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>приёмник: точный множитель %1 (%2 дБ)</source>
        <translation>receiver: exact factor %1 (%2 dB)</translation>
    </message>
    <message>
        <source>приёмник: множитель %1 (%2 дБ)</source>
        <translation>receiver: factor %1 (%2 dB)</translation>
    </message>
    <message>
        <source>z = %1 м, y = %2 м; до приёмника %3 м</source>
        <translation>z = %1 m, y = %2 m; %3 m before the receiver</translation>
    </message>
    <message>
        <source>точный множитель: %1 (%2 дБ)</source>
        <translation>exact factor: %1 (%2 dB)</translation>
    </message>
    <message>
        <source>множитель ослабления: %1 (%2 дБ)</source>
        <translation>attenuation factor: %1 (%2 dB)</translation>
    </message>
    <message>
        <source>ниже линии тени</source>
        <translation>below the shadow line</translation>
    </message>
    <message>
        <source>высота приёмника: %1 м
множитель ослабления: %2 дБ</source>
        <translation>receiver height: %1 m
attenuation factor: %2 dB</translation>
    </message>
    <message>
        <source>Поле за препятствием</source>
        <translation>Field behind the obstacle</translation>
    </message>
    <message>
        <source>Точный множитель (вместо приближения программы)</source>
        <translation>Exact factor (instead of the program&apos;s approximation)</translation>
    </message>
    <message>
        <source>z, м — от середины трассы</source>
        <translation>z, m from the middle of the path</translation>
    </message>
    <message>
        <source>y, м — над линией прямой видимости</source>
        <translation>y, m above the line of sight</translation>
    </message>
    <message>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Множитель ослабления в дБ цветом за препятствием; пунктир — граница геометрической тени, кружок — приёмник</source>
        <translation>The attenuation factor in dB as colours behind the obstacle; the dashed line is the edge of the geometric shadow, the ring the receiver</translation>
    </message>
    <message>
        <source>высота приёмника y, м</source>
        <translation>receiver height y, m</translation>
    </message>
    <message>
        <source>множитель ослабления, дБ</source>
        <translation>attenuation factor, dB</translation>
    </message>
    <message>
        <source>Множитель по высоте приёмника</source>
        <translation>Factor over the receiver height</translation>
    </message>
    <message>
        <source>Множитель ослабления в дБ в зависимости от высоты приёмника на его удалении; красный крест — приёмник случая</source>
        <translation>The attenuation factor in dB over the receiver height at its distance; the red cross is the case&apos;s receiver</translation>
    </message>
    <message>
        <source>приёмник случая</source>
        <translation>the case&apos;s receiver</translation>
    </message>
    <message>
        <source>Поле за препятствием…</source>
        <translation>Field behind the obstacle…</translation>
    </message>
    <message>
        <source>зона %1: закрыто препятствием %2 % площади (%3 из %4 м²)</source>
        <translation>zone %1: %2 % of its area covered by the obstacle (%3 of %4 m²)</translation>
    </message>
    <message>
        <source>фаза поля (угол вектора к глазу): %1°</source>
        <translation>phase of the field (angle of the vector to the eye): %1°</translation>
    </message>
    <message>
        <source>конец зоны %1: t = -√(2·%1) = %2, вершина на краю зоны %1 (h = R%1)</source>
        <translation>end of zone %1: t = -√(2·%1) = %2, the top at the edge of zone %1 (h = R%1)</translation>
    </message>
    <message>
        <source>Закрытые препятствием части зон</source>
        <translation>Zone parts covered by the obstacle</translation>
    </message>
    <message>
        <source>Серия расчётов: %1 от %2 до %3, шаг %4</source>
        <translation>Series of computations: %1 from %2 to %3, step %4</translation>
    </message>
    <message>
        <source>%1 «%2» — не десятичное число</source>
        <translation>%1 &apos;%2&apos; is not a decimal number</translation>
    </message>
    <message>
        <source>в %1 «%2» больше %3 знаков после запятой или слишком много цифр</source>
        <translation>%1 &apos;%2&apos; has more than %3 decimals or too many digits</translation>
    </message>
    <message>
        <source>START, STOP и STEP вместе требуют больше цифр, чем держит серия (не больше %1 знаков после запятой)</source>
        <translation>START, STOP and STEP together need more digits than a sweep holds (%1 decimals at most)</translation>
    </message>
    <message>
        <source>получилось бы %1 значений; не больше 10⁷</source>
        <translation>the sweep would give %1 values; at most 10⁷</translation>
    </message>
    <message>
        <source>приведенный просвет приёмника здесь: v = %1</source>
        <translation>reduced clearance of a receiver here: v = %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить отчёт (PDF)…</source>
        <translation>Save report (PDF)…</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Страница %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
</context>
</TS>
