<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Analysis</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Wylosowane</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Opcje: największa liczba</translation>
    </message>
    <message>
        <source>MaxNum</source>
        <translation>Najw.</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Opcje: najmniejsza liczba</translation>
    </message>
    <message>
        <source>MinNum</source>
        <translation>Najmn.</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Opcje: nieparzyste</translation>
    </message>
    <message>
        <source>Odd Count</source>
        <translation>Nieparzyste</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Opcje: wysokie</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>Wysokie</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Opcje: pierwsze</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>Pierwsze</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Opcje: suma</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Opcje: końcówka sumy</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Końcówka sumy</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Opcje: suma reszt[10]</translation>
    </message>
    <message>
        <source>Sum-R[10]</source>
        <translation>Suma-R[10]</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Opcje: rozstęp</translation>
    </message>
    <message>
        <source>Max Span</source>
        <translation>Rozstęp</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Opcje: ilość typu 0</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Opcje: ilość typu 1</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Opcje: ilość typu 2</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Opcje: ilość dużych (MŚD)</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Opcje: ilość średnich (MŚD)</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Opcje: ilość małych (MŚD)</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Opcje: suma reszt[3]</translation>
    </message>
    <message>
        <source>Sum-R[3]</source>
        <translation>Suma-R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Opcje: suma reszt[4]</translation>
    </message>
    <message>
        <source>Sum-R[4]</source>
        <translation>Suma-R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Opcje: suma reszt[5]</translation>
    </message>
    <message>
        <source>Sum-R[5]</source>
        <translation>Suma-R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Opcje: suma reszt[6]</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Opcje: średnia</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Opcje: wartość AC</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Opcje: ilość kolejnych</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>Kolejne</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Opcje: grupy kolejnych</translation>
    </message>
    <message>
        <source>Same Units Number Count Option</source>
        <translation>Opcje: ilość o tej samej końcówce</translation>
    </message>
    <message>
        <source>Same Units</source>
        <translation>Końcówki</translation>
    </message>
    <message>
        <source>Same Units Number Group Count Option</source>
        <translation>Opcje: grupy o tej samej końcówce</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Opcje: maks. odstęp</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Opcje: min. odstęp</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Opcje: ilość odstępów</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>012 Type</source>
        <translation>Typ 012</translation>
    </message>
    <message>
        <source>S/M/L</source>
        <translation>M/Ś/D</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>W %1 losowaniu liczby wystąpień są mniej równe, niż zwykle daje przypadek: chi-kwadrat %2, stopnie swobody: %3, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>W %1 losowaniach liczby wystąpień są mniej równe, niż zwykle daje przypadek: chi-kwadrat %2, stopnie swobody: %3, %4.</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>W %1 losowaniu liczby wystąpień są tak równe, jak daje przypadek: chi-kwadrat %2, stopnie swobody: %3, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>W %1 losowaniach liczby wystąpień są tak równe, jak daje przypadek: chi-kwadrat %2, stopnie swobody: %3, %4.</translation>
    </message>
    <message>
        <source>None of the %1 numbers has an adjusted p below %2.</source>
        <translation>Żadna z %1 liczb nie ma skorygowanego p poniżej %2.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers has an adjusted p below %3.</source>
        <translation>Skorygowane p poniżej %3 ma %1 z %2 liczb.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers have an adjusted p below %3.</source>
        <translation>Skorygowane p poniżej %3: %1 z %2 liczb.</translation>
    </message>
    <message>
        <source> Sum </source>
        <translation> Suma </translation>
    </message>
    <message>
        <source> O/E </source>
        <translation> N/P </translation>
    </message>
    <message>
        <source> B/S </source>
        <translation> W/N </translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Pierw.</translation>
    </message>
    <message>
        <source>Min Num</source>
        <translation>Najmn.</translation>
    </message>
    <message>
        <source>Max Num</source>
        <translation>Najw.</translation>
    </message>
    <message>
        <source> AC </source>
        <translation> AC </translation>
    </message>
    <message>
        <source> Serial Num </source>
        <translation> Kolejne </translation>
    </message>
    <message>
        <source> Same Units </source>
        <translation> Końcówki </translation>
    </message>
    <message>
        <source>Sum O/E</source>
        <translation>Suma N/P</translation>
    </message>
    <message>
        <source>Sum 012</source>
        <translation>Suma 012</translation>
    </message>
    <message>
        <source>Avr O/E</source>
        <translation>Śr. N/P</translation>
    </message>
    <message>
        <source>Avr 012</source>
        <translation>Śr. 012</translation>
    </message>
    <message>
        <source>     Odd      </source>
        <translation>  Nieparzyste  </translation>
    </message>
    <message>
        <source>     Even     </source>
        <translation>   Parzyste   </translation>
    </message>
    <message>
        <source>Sum of Odd</source>
        <translation>Suma nieparz.</translation>
    </message>
    <message>
        <source>Sum of Even</source>
        <translation>Suma parz.</translation>
    </message>
    <message>
        <source>     Big      </source>
        <translation>   Wysokie    </translation>
    </message>
    <message>
        <source>    Small     </source>
        <translation>    Niskie    </translation>
    </message>
    <message>
        <source>Sum of B</source>
        <translation>Suma W</translation>
    </message>
    <message>
        <source>Sum of S</source>
        <translation>Suma N</translation>
    </message>
    <message>
        <source>    0 Type   </source>
        <translation>    Typ 0    </translation>
    </message>
    <message>
        <source>    1 Type   </source>
        <translation>    Typ 1    </translation>
    </message>
    <message>
        <source>    2 Type   </source>
        <translation>    Typ 2    </translation>
    </message>
    <message>
        <source>Sum of 0T</source>
        <translation>Suma T0</translation>
    </message>
    <message>
        <source>Sum of 1T</source>
        <translation>Suma T1</translation>
    </message>
    <message>
        <source>Sum of 2T</source>
        <translation>Suma T2</translation>
    </message>
    <message>
        <source>    Large    </source>
        <translation>    Duże     </translation>
    </message>
    <message>
        <source>    Middle   </source>
        <translation>   Średnie   </translation>
    </message>
    <message>
        <source>    Small    </source>
        <translation>    Małe     </translation>
    </message>
    <message>
        <source>L/M/S</source>
        <translation>D/Ś/M</translation>
    </message>
    <message>
        <source>Sum of L</source>
        <translation>Suma D</translation>
    </message>
    <message>
        <source>Sum of M</source>
        <translation>Suma Ś</translation>
    </message>
    <message>
        <source> Adjacent Span </source>
        <translation> Odstępy </translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Maks. odstęp</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Min. odstęp</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Rozstęp</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>Ilość odstępów</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Suma R[3]</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Suma R[4]</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Suma R[5]</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Suma R[6]</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Suma R[10]</translation>
    </message>
    <message>
        <source>  Same Units  </source>
        <translation>  Końcówki  </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Group Count</source>
        <translation>Ilość grup</translation>
    </message>
    <message>
        <source>  Serial Num  </source>
        <translation>  Kolejne  </translation>
    </message>
    <message>
        <source>Bouns</source>
        <translation>Dod.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Dod.</translation>
    </message>
    <message>
        <source>2nd Drum</source>
        <translation>2. bęben</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Wyst.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Proc.</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Prawdop.</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>AverageMiss</source>
        <translation>Śr. przerwa</translation>
    </message>
    <message>
        <source>MaxMiss</source>
        <translation>Maks. przerwa</translation>
    </message>
    <message>
        <source>LastMiss</source>
        <translation>Ost. przerwa</translation>
    </message>
    <message>
        <source>NowMiss</source>
        <translation>Akt. przerwa</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Adjusted p</source>
        <translation>Skoryg. p</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Oczek.</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <source>%1 - Numbers Statistic Graph (%2~%3)</source>
        <translation>%1 - Wykres statystyczny liczb (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Odd Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Wykres statystyczny nieparzystych (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Big Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Wykres statystyczny wysokich (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Prime Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Wykres statystyczny pierwszych (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - 012 Type Statistic Graph (%2~%3)</source>
        <translation>%1 - Wykres statystyczny typu 012 (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Statistic Graph (%2~%3)</source>
        <translation>%1 - Wykres statystyczny małe/średnie/duże (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Max Span Statistic Graph (%2~%3)</source>
        <translation>%1 - Wykres statystyczny rozstępu (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - AC Value Statistic Graph (%2~%3)</source>
        <translation>%1 - Wykres statystyczny wartości AC (%2~%3)</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Rzeczywiste</translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Liczba rzeczywista</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Liczba oczekiwana</translation>
    </message>
    <message>
        <source>%1/Page</source>
        <translation>%1/str.</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Najmniejsza</translation>
    </message>
    <message>
        <source>2nd Min. Number</source>
        <translation>2. najmniejsza</translation>
    </message>
    <message>
        <source>Middle Number</source>
        <translation>Środkowa</translation>
    </message>
    <message>
        <source>2nd Max. Number</source>
        <translation>2. największa</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Największa</translation>
    </message>
    <message>
        <source>3rd Min. Number</source>
        <translation>3. najmniejsza</translation>
    </message>
    <message>
        <source>3rd Max. Number</source>
        <translation>3. największa</translation>
    </message>
    <message>
        <source>0 Type Count</source>
        <translation>Ilość typu 0</translation>
    </message>
    <message>
        <source>1 Type Count</source>
        <translation>Ilość typu 1</translation>
    </message>
    <message>
        <source>2 Type Count</source>
        <translation>Ilość typu 2</translation>
    </message>
    <message>
        <source>Large Count</source>
        <translation>Ilość dużych</translation>
    </message>
    <message>
        <source>Middle Count</source>
        <translation>Ilość średnich</translation>
    </message>
    <message>
        <source>Small Count</source>
        <translation>Ilość małych</translation>
    </message>
    <message>
        <source>%1 - Numbers Trendline</source>
        <translation>%1 - Trend liczb</translation>
    </message>
    <message>
        <source>%1 - Sum Trendline</source>
        <translation>%1 - Trend sumy</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>%1 - Average Trendline</source>
        <translation>%1 - Trend średniej</translation>
    </message>
    <message>
        <source>%1 - Max. Span Trendline</source>
        <translation>%1 - Trend rozstępu</translation>
    </message>
    <message>
        <source>%1 - Serial Number Trendline</source>
        <translation>%1 - Trend liczb kolejnych</translation>
    </message>
    <message>
        <source>Pink: Serial Num Count</source>
        <translation>Różowy: ilość kolejnych</translation>
    </message>
    <message>
        <source>Green: Serial Num Group</source>
        <translation>Zielony: grupy kolejnych</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>Ilość kolejnych</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Grupy kolejnych</translation>
    </message>
    <message>
        <source>%1 - Same Units Number Trendlines</source>
        <translation>%1 - Trendy liczb o tej samej końcówce</translation>
    </message>
    <message>
        <source>Purple: Same Units Count</source>
        <translation>Fioletowy: ilość końcówek</translation>
    </message>
    <message>
        <source>Orange: Same Units Group</source>
        <translation>Pomarańczowy: grupy końcówek</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>Ilość końcówek</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Grupy końcówek</translation>
    </message>
    <message>
        <source>%1 - Sum Units Trendline</source>
        <translation>%1 - Trend końcówki sumy</translation>
    </message>
    <message>
        <source>%1 - AC Value Trendline</source>
        <translation>%1 - Trend wartości AC</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>Wartość AC</translation>
    </message>
    <message>
        <source>%1 - Odd Count Trendline</source>
        <translation>%1 - Trend nieparzystych</translation>
    </message>
    <message>
        <source>%1 - Big Count Trendline</source>
        <translation>%1 - Trend wysokich</translation>
    </message>
    <message>
        <source>%1 - Prime Count Trendline</source>
        <translation>%1 - Trend pierwszych</translation>
    </message>
    <message>
        <source>%1 - 012 Type Count Trendline</source>
        <translation>%1 - Trend typu 012</translation>
    </message>
    <message>
        <source>Red: 0 Type Count</source>
        <translation>Czerwony: typ 0</translation>
    </message>
    <message>
        <source>Blue: 1 Type Count</source>
        <translation>Niebieski: typ 1</translation>
    </message>
    <message>
        <source>Green: 2 Type Count</source>
        <translation>Zielony: typ 2</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Count Trendline</source>
        <translation>%1 - Trend małe/średnie/duże</translation>
    </message>
    <message>
        <source>Red: Large Count</source>
        <translation>Czerwony: duże</translation>
    </message>
    <message>
        <source>Blue: Middle Count</source>
        <translation>Niebieski: średnie</translation>
    </message>
    <message>
        <source>Green: Small Count</source>
        <translation>Zielony: małe</translation>
    </message>
    <message>
        <source>%1 - Adjacent Span Count Trendline</source>
        <translation>%1 - Trend ilości odstępów</translation>
    </message>
    <message>
        <source>%1 - Max. Adjacent Span Trendline</source>
        <translation>%1 - Trend maks. odstępu</translation>
    </message>
    <message>
        <source>%1 - Min. Adjacent Span Trendline</source>
        <translation>%1 - Trend min. odstępu</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[3] Trendline</source>
        <translation>%1 - Trend sumy reszt[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3]</source>
        <translation>Suma reszt[3]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[4] Trendline</source>
        <translation>%1 - Trend sumy reszt[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4]</source>
        <translation>Suma reszt[4]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[5] Trendline</source>
        <translation>%1 - Trend sumy reszt[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5]</source>
        <translation>Suma reszt[5]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[6] Trendline</source>
        <translation>%1 - Trend sumy reszt[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6]</source>
        <translation>Suma reszt[6]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[10] Trendline</source>
        <translation>%1 - Trend sumy reszt[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10]</source>
        <translation>Suma reszt[10]</translation>
    </message>
    <message>
        <source>Sum of Numbers</source>
        <translation>Suma liczb</translation>
    </message>
    <message>
        <source>Same Units Num</source>
        <translation>Te same końcówki</translation>
    </message>
    <message>
        <source>Small/Middle/Large</source>
        <translation>Małe/Średnie/Duże</translation>
    </message>
    <message>
        <source>Max. Adjacent  Span</source>
        <translation>Maks. odstęp</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Analiza podstawowa</translation>
    </message>
    <message>
        <source>Big/Small</source>
        <translation>Wys./Nis.</translation>
    </message>
    <message>
        <source>Odd/Even</source>
        <translation>Nieparz./Parz.</translation>
    </message>
    <message>
        <source>Adjacent Span</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>Sum of Remainder[N]</source>
        <translation>Suma reszt[N]</translation>
    </message>
    <message>
        <source>Num Units</source>
        <translation>Końcówki liczb</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Pary</translation>
    </message>
    <message>
        <source>Triples</source>
        <translation>Trójki</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Towarzyszące</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Drugi bęben</translation>
    </message>
    <message>
        <source>Second Drum Pairs</source>
        <translation>Pary 2. bębna</translation>
    </message>
    <message>
        <source>Tier</source>
        <translation>Stopień</translation>
    </message>
    <message>
        <source>Ways</source>
        <translation>Kombinacje</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 na</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Wygrana</translation>
    </message>
    <message>
        <source>Expected value</source>
        <translation>Wartość oczekiwana</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Zakłady</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najl.</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrano</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Losow.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bilans</translation>
    </message>
    <message>
        <source>Balance after each draw</source>
        <translation>Bilans po każdym losowaniu</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Opcja filtra</translation>
    </message>
    <message>
        <source>Draws Removed</source>
        <translation>Usunięte losowania</translation>
    </message>
    <message>
        <source>Combinations Removed</source>
        <translation>Usunięte kombinacje</translation>
    </message>
</context>
<context>
    <name>Backtest</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>All options: kept</source>
        <translation>Wszystkie opcje: zachowane</translation>
    </message>
    <message>
        <source>Kept draws / chance</source>
        <translation>Zachowane losowania / szansa</translation>
    </message>
</context>
<context>
    <name>BundledHelp</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
</context>
<context>
    <name>CatalogueEntry</name>
    <message>
        <source>The short name %1 is not 1 to %2 letters, digits and underscores starting with a letter.</source>
        <translation>Nazwa skrócona %1 musi mieć od 1 do %2 znaków (litery, cyfry, podkreślenia) i zaczynać się od litery.</translation>
    </message>
    <message>
        <source>The short name %1 starts as the names of the program&apos;s own tables do (kw_, sqlite_).</source>
        <translation>Nazwa skrócona %1 zaczyna się tak jak nazwy własnych tabel programu (kw_, sqlite_).</translation>
    </message>
    <message>
        <source>The short name %1 is taken: %2 has it.</source>
        <translation>Nazwa skrócona %1 jest zajęta: ma ją %2.</translation>
    </message>
    <message>
        <source>The game has no name.</source>
        <translation>Gra nie ma nazwy.</translation>
    </message>
    <message>
        <source>The name %1 is taken: %2 has it.</source>
        <translation>Nazwa %1 jest zajęta: ma ją %2.</translation>
    </message>
    <message>
        <source>No game can have this shape: %1.</source>
        <translation>Żadna gra nie może mieć takiego układu: %1.</translation>
    </message>
</context>
<context>
    <name>CountWord</name>
    <message>
        <source>no</source>
        <translation>0</translation>
    </message>
    <message>
        <source>one</source>
        <translation>1</translation>
    </message>
    <message>
        <source>two</source>
        <translation>2</translation>
    </message>
    <message>
        <source>three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>five</source>
        <translation>5</translation>
    </message>
    <message>
        <source>six</source>
        <translation>6</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>7</translation>
    </message>
</context>
<context>
    <name>DrawCheck</name>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3; and %4 more</source>
        <translation>%1: pominięto uszkodzone zapisane losowania (%2): %3; oraz jeszcze %4</translation>
    </message>
    <message>
        <source>%1: %2 stored draw is damaged and left out: %3</source>
        <translation>%1: pominięto uszkodzone zapisane losowanie (%2): %3</translation>
    </message>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3</source>
        <translation>%1: pominięto uszkodzone zapisane losowania (%2): %3</translation>
    </message>
</context>
<context>
    <name>DrawGap</name>
    <message>
        <source>No draws between %1 and %2: about %3 is missing. Import a file that holds them to fill the gap.</source>
        <translation>Brak losowań między %1 a %2: brakuje około %3 losowania. Zaimportuj plik, który je zawiera, aby uzupełnić lukę.</translation>
    </message>
    <message>
        <source>No draws between %1 and %2: about %3 are missing. Import a file that holds them to fill the gap.</source>
        <translation>Brak losowań między %1 a %2: brakuje około %3 losowań. Zaimportuj plik, który je zawiera, aby uzupełnić lukę.</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>1 draw</source>
        <translation>1</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported.</source>
        <translation>%1: %2; nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Imported %1 into %2; skipped %3 already stored.</source>
        <translation>Zaimportowano do %2 nowe losowania: %1; pominięto już zapisane: %3.</translation>
    </message>
    <message>
        <source>Imported %1 into %2.</source>
        <translation>Zaimportowano do %2 nowe losowania: %1.</translation>
    </message>
    <message>
        <source>Import Draws</source>
        <translation>Import losowań</translation>
    </message>
    <message>
        <source>Draw files (*.csv);;All files (*)</source>
        <translation>Pliki losowań (*.csv);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>No program on this computer opens %1. Open it in a web browser or mail program by hand.</source>
        <translation>Żaden program na tym komputerze nie otwiera %1. Otwórz to ręcznie w przeglądarce lub programie pocztowym.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>A file already exists there. 
Do you really want to replace it?  </source>
        <translation>Taki plik już istnieje. 
Czy na pewno go zastąpić?  </translation>
    </message>
</context>
<context>
    <name>FilterRows</name>
    <message>
        <source>Odd Count</source>
        <translation>Nieparzyste</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Opcje: nieparzyste</translation>
    </message>
    <message>
        <source>How many of the six numbers are odd (0 to 6).</source>
        <translation>Ile z sześciu liczb jest nieparzystych (od 0 do 6).</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>Wysokie</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Opcje: wysokie</translation>
    </message>
    <message>
        <source>How many of the six numbers are big: in the upper half of the game&apos;s numbers (25 to 49 in a game of 49).</source>
        <translation>Ile z sześciu liczb jest wysokich: w górnej połowie liczb gry (od 25 do 49 w grze z 49 liczbami).</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>Pierwsze</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Opcje: pierwsze</translation>
    </message>
    <message>
        <source>How many of the six numbers are primes, 1 counted as one (1, 2, 3, 5, 7, 11, 13 ...).</source>
        <translation>Ile z sześciu liczb jest pierwszych, przy czym 1 liczy się jako pierwsza (1, 2, 3, 5, 7, 11, 13 ...).</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Największa</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Opcje: największa liczba</translation>
    </message>
    <message>
        <source>The largest of the six numbers.</source>
        <translation>Największa z sześciu liczb.</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Najmniejsza</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Opcje: najmniejsza liczba</translation>
    </message>
    <message>
        <source>The smallest of the six numbers.</source>
        <translation>Najmniejsza z sześciu liczb.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Opcje: suma</translation>
    </message>
    <message>
        <source>The sum of the six numbers: 120-180 keeps the sums from 120 to 180.</source>
        <translation>Suma sześciu liczb: 120-180 zachowuje sumy od 120 do 180.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Opcje: średnia</translation>
    </message>
    <message>
        <source>The average of the six numbers, rounded to a whole number.</source>
        <translation>Średnia sześciu liczb, zaokrąglona do liczby całkowitej.</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Rozstęp</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Opcje: rozstęp</translation>
    </message>
    <message>
        <source>The largest of the six numbers less the smallest.</source>
        <translation>Największa z sześciu liczb minus najmniejsza (rozstęp).</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>Ilość kolejnych</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Opcje: ilość kolejnych</translation>
    </message>
    <message>
        <source>How many of the six numbers have a neighbour one apart among them: 5 6 7 and 20 21 give 5.</source>
        <translation>Ile z sześciu liczb ma wśród nich sąsiada różniącego się o 1: 5 6 7 i 20 21 dają 5.</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>Ilość końcówek</translation>
    </message>
    <message>
        <source>Same Units Count Option</source>
        <translation>Opcje: ilość o tej samej końcówce</translation>
    </message>
    <message>
        <source>How many of the six numbers share their last digit with another of them: 3 13 23 give 3.</source>
        <translation>Ile z sześciu liczb ma tę samą ostatnią cyfrę co inna z nich: 3 13 23 dają 3.</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Grupy kolejnych</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Opcje: grupy kolejnych</translation>
    </message>
    <message>
        <source>How many runs of consecutive numbers the six hold: 5 6 7 and 20 21 are 2 runs.</source>
        <translation>Ile ciągów kolejnych liczb zawiera sześć liczb: 5 6 7 i 20 21 to 2 ciągi.</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Grupy końcówek</translation>
    </message>
    <message>
        <source>Same Units Group Count Option</source>
        <translation>Opcje: grupy o tej samej końcówce</translation>
    </message>
    <message>
        <source>How many last digits are shared by two or more of the six numbers: 3 13 and 7 27 give 2.</source>
        <translation>Ile ostatnich cyfr jest wspólnych dla dwóch lub więcej z sześciu liczb: 3 13 i 7 27 dają 2.</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>Wartość AC</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Opcje: wartość AC</translation>
    </message>
    <message>
        <source>Arithmetic complexity: how many different differences the 15 pairs of the six numbers have, less 5 (0 to 10).</source>
        <translation>Złożoność arytmetyczna: ile różnych różnic ma 15 par z sześciu liczb, minus 5 (od 0 do 10).</translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Maks. odstęp</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Opcje: maks. odstęp</translation>
    </message>
    <message>
        <source>The largest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>Największy odstęp między dwiema sąsiednimi liczbami, gdy sześć liczb ułożyć rosnąco.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Min. odstęp</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Opcje: min. odstęp</translation>
    </message>
    <message>
        <source>The smallest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>Najmniejszy odstęp między dwiema sąsiednimi liczbami, gdy sześć liczb ułożyć rosnąco.</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>Ilość odstępów</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Opcje: ilość odstępów</translation>
    </message>
    <message>
        <source>How many different gaps the five pairs of numbers next to each other have (1 to 5).</source>
        <translation>Ile różnych odstępów ma pięć par sąsiednich liczb (od 1 do 5).</translation>
    </message>
    <message>
        <source>0/012 Count</source>
        <translation>Ilość 0/012</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Opcje: ilość typu 0</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 0 when divided by 3: 3, 6, 9 ...</source>
        <translation>Ile z sześciu liczb daje resztę 0 z dzielenia przez 3: 3, 6, 9 ...</translation>
    </message>
    <message>
        <source>1/012 Count</source>
        <translation>Ilość 1/012</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Opcje: ilość typu 1</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 1 when divided by 3: 1, 4, 7 ...</source>
        <translation>Ile z sześciu liczb daje resztę 1 z dzielenia przez 3: 1, 4, 7 ...</translation>
    </message>
    <message>
        <source>2/012 Count</source>
        <translation>Ilość 2/012</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Opcje: ilość typu 2</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 2 when divided by 3: 2, 5, 8 ...</source>
        <translation>Ile z sześciu liczb daje resztę 2 z dzielenia przez 3: 2, 5, 8 ...</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Suma R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Opcje: suma reszt[3]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 3.</source>
        <translation>Suma reszt z dzielenia każdej z sześciu liczb przez 3.</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Suma R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Opcje: suma reszt[4]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 4.</source>
        <translation>Suma reszt z dzielenia każdej z sześciu liczb przez 4.</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Suma R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Opcje: suma reszt[5]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 5.</source>
        <translation>Suma reszt z dzielenia każdej z sześciu liczb przez 5.</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Suma R[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Opcje: suma reszt[6]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 6.</source>
        <translation>Suma reszt z dzielenia każdej z sześciu liczb przez 6.</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Suma R[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Opcje: suma reszt[10]</translation>
    </message>
    <message>
        <source>The sum of the last digits of the six numbers.</source>
        <translation>Suma ostatnich cyfr sześciu liczb.</translation>
    </message>
    <message>
        <source>L/SML Count</source>
        <translation>Ilość D/MŚD</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Opcje: ilość dużych (MŚD)</translation>
    </message>
    <message>
        <source>How many of the six numbers are large: in the top third of the game&apos;s numbers (34 to 49 in a game of 49).</source>
        <translation>Ile z sześciu liczb jest dużych: w górnej jednej trzeciej liczb gry (od 34 do 49 w grze z 49 liczbami).</translation>
    </message>
    <message>
        <source>M/SML Count</source>
        <translation>Ilość Ś/MŚD</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Opcje: ilość średnich (MŚD)</translation>
    </message>
    <message>
        <source>How many of the six numbers are middle: in the middle third of the game&apos;s numbers (17 to 33 in a game of 49).</source>
        <translation>Ile z sześciu liczb jest średnich: w środkowej jednej trzeciej liczb gry (od 17 do 33 w grze z 49 liczbami).</translation>
    </message>
    <message>
        <source>S/SML Count</source>
        <translation>Ilość M/MŚD</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Opcje: ilość małych (MŚD)</translation>
    </message>
    <message>
        <source>How many of the six numbers are small: in the bottom third of the game&apos;s numbers (1 to 16 in a game of 49).</source>
        <translation>Ile z sześciu liczb jest małych: w dolnej jednej trzeciej liczb gry (od 1 do 16 w grze z 49 liczbami).</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Końcówka sumy</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Opcje: końcówka sumy</translation>
    </message>
    <message>
        <source>The last digit of the sum of the six numbers.</source>
        <translation>Ostatnia cyfra sumy sześciu liczb.</translation>
    </message>
    <message>
        <source>Adv Numbers</source>
        <translation>Grupy liczb</translation>
    </message>
    <message>
        <source>Advanced Numbers Option</source>
        <translation>Opcje: grupy liczb</translation>
    </message>
    <message>
        <source>Groups of numbers you choose, each with how many of them a combination must hold: 03,11,25|2-3 asks for two or three of 3, 11 and 25.</source>
        <translation>Wybrane grupy liczb, każda z tym, ile z nich musi zawierać kombinacja: 03,11,25|2-3 wymaga dwóch lub trzech spośród 3, 11 i 25.</translation>
    </message>
    <message>
        <source>Delete Past Num(=6)</source>
        <translation>Usuń wylosowane(=6)</translation>
    </message>
    <message>
        <source>Removes the combinations that are one of the latest draws (as many as Latest says).</source>
        <translation>Usuwa kombinacje, które są jednym z ostatnich losowań (tylu, ile podaje Ostatnie).</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=5)</source>
        <translation>Usuń wylosowane(&gt;=5)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 5 or more numbers with one of the latest draws.</source>
        <translation>Usuwa kombinacje, które mają co najmniej 5 liczb wspólnych z jednym z ostatnich losowań.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=4)</source>
        <translation>Usuń wylosowane(&gt;=4)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 4 or more numbers with one of the latest draws.</source>
        <translation>Usuwa kombinacje, które mają co najmniej 4 liczby wspólne z jednym z ostatnich losowań.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=3)</source>
        <translation>Usuń wylosowane(&gt;=3)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 3 or more numbers with one of the latest draws.</source>
        <translation>Usuwa kombinacje, które mają co najmniej 3 liczby wspólne z jednym z ostatnich losowań.</translation>
    </message>
    <message>
        <source>Number Units</source>
        <translation>Końcówki liczb</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Opcje: końcówki liczb</translation>
    </message>
    <message>
        <source>Last digits: for a set of digits, how many different ones of them the last digits of the six numbers may show. 1,3,5|0 keeps the combinations without a number ending in 1, 3 or 5.</source>
        <translation>Ostatnie cyfry: dla zestawu cyfr, ile różnych z nich może wystąpić jako ostatnie cyfry sześciu liczb. 1,3,5|0 zachowuje kombinacje bez liczby kończącej się na 1, 3 lub 5.</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Drugi bęben</translation>
    </message>
    <message>
        <source>Second Drum Option</source>
        <translation>Opcje: drugi bęben</translation>
    </message>
    <message>
        <source>The second drum&apos;s numbers a ticket may hold: a ticket stays when all its numbers of the second drum are in the list.</source>
        <translation>Liczby drugiego bębna, które może zawierać zakład: zakład zostaje, gdy wszystkie jego liczby z drugiego bębna są na liście.</translation>
    </message>
    <message>
        <source>Delete Past Num(=%1)</source>
        <translation>Usuń wylosowane(=%1)</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=%1)</source>
        <translation>Usuń wylosowane(&gt;=%1)</translation>
    </message>
    <message>
        <source>Removes the combinations that share %1 or more numbers with one of the latest draws.</source>
        <translation>Usuwa kombinacje, które mają z jednym z ostatnich losowań wspólnych liczb: %1 lub więcej.</translation>
    </message>
</context>
<context>
    <name>Filtration</name>
    <message>
        <source>The result is empty: make combinations with Select &gt;&gt; first.</source>
        <translation>Wynik jest pusty: najpierw utwórz kombinacje przyciskiem Wybierz &gt;&gt;.</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the first step. Please select numbers before you filter. </source>
        <translation>Nie ukończono pierwszego kroku. Wybierz liczby przed filtrowaniem. </translation>
    </message>
</context>
<context>
    <name>GameHistories</name>
    <message>
        <source>No draws yet: import or update</source>
        <translation>Brak losowań: zaimportuj lub zaktualizuj</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>Kestrelwing is already open on this folder (process %1):
%2

Use that window, or close it before you start the program on this folder again.</source>
        <translation>Kestrelwing jest już otwarty w tym folderze (proces %1):
%2

Użyj tamtego okna albo zamknij je, zanim ponownie uruchomisz program w tym folderze.</translation>
    </message>
    <message>
        <source>Kestrelwing is already open on this folder:
%1

Use that window, or close it before you start the program on this folder again.</source>
        <translation>Kestrelwing jest już otwarty w tym folderze:
%1

Użyj tamtego okna albo zamknij je, zanim ponownie uruchomisz program w tym folderze.</translation>
    </message>
</context>
<context>
    <name>LotterySet</name>
    <message>
        <source>No game is loaded.</source>
        <translation>Nie wczytano żadnej gry.</translation>
    </message>
    <message>
        <source>The game %1 is no longer in the game catalogue of %2.</source>
        <translation>Gry %1 nie ma już w katalogu gier %2.</translation>
    </message>
    <message>
        <source>%1 has draws, so it keeps its shape: a game that draws another shape is a new game, to be added beside it.</source>
        <translation>%1 ma już losowania, więc zachowuje swój układ: gra losująca w innym układzie to nowa gra, którą należy dodać obok.</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>Options (&amp;O)...</source>
        <translation>Opcje (&amp;O)...</translation>
    </message>
    <message>
        <source>My Lottery(&amp;M)</source>
        <translation>Moja loteria(&amp;M)</translation>
    </message>
    <message>
        <source>Analysis(&amp;A)</source>
        <translation>Analiza(&amp;A)</translation>
    </message>
    <message>
        <source>Filtration(&amp;F)</source>
        <translation>Filtrowanie(&amp;F)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Narzędzia(&amp;N)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Pomoc(&amp;P)</translation>
    </message>
    <message>
        <source>Lottery Set (&amp;L)</source>
        <translation>Wybór loterii (&amp;L)</translation>
    </message>
    <message>
        <source>Edit Winning Number (&amp;N)</source>
        <translation>Edytuj wyniki losowań (&amp;E)</translation>
    </message>
    <message>
        <source>Import Draws (&amp;I)...</source>
        <translation>Importuj losowania (&amp;I)...</translation>
    </message>
    <message>
        <source>Import Official Results File (&amp;O)...</source>
        <translation>Importuj plik wyników oficjalnych (&amp;O)...</translation>
    </message>
    <message>
        <source>Save (&amp;S)</source>
        <translation>Zapisz (&amp;Z)</translation>
    </message>
    <message>
        <source>Print Current View (&amp;N)</source>
        <translation>Drukuj bieżący widok (&amp;B)</translation>
    </message>
    <message>
        <source>Print All (&amp;A)</source>
        <translation>Drukuj wszystko (&amp;W)</translation>
    </message>
    <message>
        <source>Exit (&amp;E)</source>
        <translation>Zakończ (&amp;K)</translation>
    </message>
    <message>
        <source>Base Analysis (&amp;B)</source>
        <translation>Analiza podstawowa (&amp;P)</translation>
    </message>
    <message>
        <source>Advanced Analysis (&amp;A)</source>
        <translation>Analiza zaawansowana (&amp;Z)</translation>
    </message>
    <message>
        <source>Statistical Analysis (&amp;S)</source>
        <translation>Analiza statystyczna (&amp;S)</translation>
    </message>
    <message>
        <source>Trendline Analysis (&amp;T)</source>
        <translation>Analiza trendów (&amp;T)</translation>
    </message>
    <message>
        <source>Frequency Analysis (&amp;F)</source>
        <translation>Analiza częstości (&amp;C)</translation>
    </message>
    <message>
        <source>Filtration (&amp;F)</source>
        <translation>Filtrowanie (&amp;F)</translation>
    </message>
    <message>
        <source>Data Download (&amp;D)</source>
        <translation>Pobieranie danych (&amp;D)</translation>
    </message>
    <message>
        <source>Update from Official Results (&amp;U)...</source>
        <translation>Aktualizuj z wyników oficjalnych (&amp;A)...</translation>
    </message>
    <message>
        <source>My Tickets</source>
        <translation>Moje zakłady</translation>
    </message>
    <message>
        <source>Odds...</source>
        <translation>Szanse...</translation>
    </message>
    <message>
        <source>Help (&amp;H)</source>
        <translation>Pomoc (&amp;P)</translation>
    </message>
    <message>
        <source>Our Web (&amp;W)</source>
        <translation>Nasza strona (&amp;N)</translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation>O programie (&amp;O)</translation>
    </message>
    <message>
        <source>Print (&amp;P)</source>
        <translation>Drukuj (&amp;D)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Loteria</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Wybór loterii</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Podstawowa</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Analiza podstawowa</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Zaawansowana</translation>
    </message>
    <message>
        <source>Advanced Analysis</source>
        <translation>Analiza zaawansowana</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Statistical Analysis</source>
        <translation>Analiza statystyczna</translation>
    </message>
    <message>
        <source>Trendline</source>
        <translation>Trendy</translation>
    </message>
    <message>
        <source>Trendline Analysis</source>
        <translation>Analiza trendów</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstość</translation>
    </message>
    <message>
        <source>Frequency Analysis</source>
        <translation>Analiza częstości</translation>
    </message>
    <message>
        <source>Filtration</source>
        <translation>Filtrowanie</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>One ticket of %1 on one draw.</source>
        <translation>Jeden zakład w %1 w jednym losowaniu.</translation>
    </message>
    <message>
        <source>The %1 tickets of %2 played together on one draw of %3: a tier&apos;s probability is the tickets expected in it, and that of Any prize the chance that at least one of them wins.</source>
        <translation>Zakłady (%1) z %2 grane razem w jednym losowaniu %3: prawdopodobieństwo stopnia to oczekiwana liczba zakładów w tym stopniu, a dla „Dowolna wygrana” szansa, że wygra co najmniej jeden z nich.</translation>
    </message>
    <message>
        <source>No ticket price is set (My Tickets, Price and Prizes), so the return is not known.</source>
        <translation>Nie ustawiono ceny zakładu (Moje zakłady, Cena i wygrane), więc zwrot jest nieznany.</translation>
    </message>
    <message>
        <source>The ticket costs %1 and wins %2 on average.</source>
        <translation>Zakład kosztuje %1 i wygrywa średnio %2.</translation>
    </message>
    <message>
        <source>The tickets cost %1 and win %2 on average.</source>
        <translation>Zakłady kosztują %1 i wygrywają średnio %2.</translation>
    </message>
    <message>
        <source>A tier without a prize counts 0.</source>
        <translation>Stopień bez ustawionej wygranej liczy się jako 0.</translation>
    </message>
    <message>
        <source>Any prize</source>
        <translation>Dowolna wygrana</translation>
    </message>
    <message>
        <source>Return per unit staked</source>
        <translation>Zwrot na jednostkę stawki</translation>
    </message>
</context>
<context>
    <name>OfficialFormat</name>
    <message>
        <source>BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)</source>
        <translation>BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>UK National Lottery draw history (*.csv)</source>
        <translation>UK National Lottery – historia losowań (*.csv)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena results (*.json)</source>
        <translation>CAIXA Mega-Sena – wyniki (*.json)</translation>
    </message>
    <message>
        <source>Tattslotto results (*.csv)</source>
        <translation>Tattslotto – wyniki (*.csv)</translation>
    </message>
    <message>
        <source>lotto.pl results (*.json)</source>
        <translation>lotto.pl – wyniki (*.json)</translation>
    </message>
    <message>
        <source>Lotto Texas winning numbers (*.csv)</source>
        <translation>Lotto Texas – wylosowane liczby (*.csv)</translation>
    </message>
    <message>
        <source>dhlottery Lotto 6/45 results (*.json)</source>
        <translation>dhlottery Lotto 6/45 – wyniki (*.json)</translation>
    </message>
    <message>
        <source>New York State Powerball or Mega Millions winning numbers (*.csv)</source>
        <translation>New York State Powerball lub Mega Millions – wylosowane liczby (*.csv)</translation>
    </message>
    <message>
        <source>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</source>
        <translation>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>FDJ EuroMillions results (euromillions_*.csv euromillions_*.zip *.csv *.zip)</source>
        <translation>FDJ EuroMillions – wyniki (euromillions_*.csv euromillions_*.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena workbook (Mega-Sena.xlsx *.xlsx)</source>
        <translation>CAIXA Mega-Sena – skoroszyt (Mega-Sena.xlsx *.xlsx)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena old results page (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</source>
        <translation>CAIXA Mega-Sena – dawna strona wyników (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</translation>
    </message>
</context>
<context>
    <name>OfficialImport</name>
    <message>
        <source>Results files, format told by the content (%1)</source>
        <translation>Pliki wyników, format rozpoznany po treści (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>All files, format told by the content (*)</source>
        <translation>Wszystkie pliki, format rozpoznany po treści (*)</translation>
    </message>
    <message>
        <source>Import Official Results File</source>
        <translation>Import pliku wyników oficjalnych</translation>
    </message>
</context>
<context>
    <name>OfficialUpdate</name>
    <message>
        <source>%1; nothing was stored</source>
        <translation>%1; nic nie zapisano</translation>
    </message>
    <message>
        <source>This is a %1 file. Switch to %2 to import it.</source>
        <translation>To jest plik %1. Przełącz na %2, aby go zaimportować.</translation>
    </message>
    <message>
        <source>This is a %1 file, and no game of the catalogue takes its results.</source>
        <translation>To jest plik %1, a żadna gra z katalogu nie przyjmuje jego wyników.</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aktualne</translation>
    </message>
    <message>
        <source>added 1 draw</source>
        <translation>dodano 1 losowanie</translation>
    </message>
    <message>
        <source>added %1 draws</source>
        <translation>dodano losowania: %1</translation>
    </message>
    <message>
        <source>the file is a web page, not results: save the results file the operator&apos;s page offers, not the page</source>
        <translation>plik jest stroną internetową, a nie wynikami: zapisz plik wyników, który oferuje strona operatora, a nie samą stronę</translation>
    </message>
    <message>
        <source>the file is in none of the results formats (%1)</source>
        <translation>plik nie jest w żadnym z formatów wyników (%1)</translation>
    </message>
    <message>
        <source>not asked: the update was stopped</source>
        <translation>nie sprawdzono: aktualizację przerwano</translation>
    </message>
</context>
<context>
    <name>OptionFiles</name>
    <message>
        <source>This filter file is for a game of %1; the current game is %2.</source>
        <translation>Ten plik filtrów jest dla gry %1; bieżąca gra to %2.</translation>
    </message>
    <message>
        <source>This file names no game on its second line: it is no selection or filter file of this program.</source>
        <translation>Ten plik nie podaje gry w drugim wierszu: nie jest plikiem wyboru ani filtrów tego programu.</translation>
    </message>
    <message>
        <source>This file was saved for a game of numbers 1..%1, and the current game draws from 1..%2: open a file saved for this game.</source>
        <translation>Ten plik zapisano dla gry z liczbami 1..%1, a bieżąca gra losuje z 1..%2: otwórz plik zapisany dla tej gry.</translation>
    </message>
</context>
<context>
    <name>PanelOutput</name>
    <message>
        <source>Save Base Analysis</source>
        <translation>Zapisz analizę podstawową</translation>
    </message>
    <message>
        <source>Save Statistical Analysis</source>
        <translation>Zapisz analizę statystyczną</translation>
    </message>
    <message>
        <source>Save Trendline Analysis</source>
        <translation>Zapisz analizę trendów</translation>
    </message>
    <message>
        <source>Save Frequency Analysis</source>
        <translation>Zapisz analizę częstości</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Zapisz wynik filtrowania</translation>
    </message>
    <message>
        <source>Save Advanced Analysis</source>
        <translation>Zapisz analizę zaawansowaną</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Nie udało się wydrukować raportu na %1.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <source>Serial</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Liczby</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>The count of selected numbers shouldn&apos;t be less than %1. </source>
        <translation>Ilość wybranych liczb nie powinna być mniejsza niż %1. </translation>
    </message>
    <message>
        <source>Please select %1-%2 numbers when using a wheel.</source>
        <translation>Przy systemie skróconym wybierz od %1 do %2 liczb.</translation>
    </message>
    <message>
        <source>The count of selected numbers of the second drum shouldn&apos;t be less than %1.</source>
        <translation>Ilość wybranych liczb drugiego bębna nie powinna być mniejsza niż %1.</translation>
    </message>
    <message>
        <source>The result holds fewer combinations than the number of random draws asked for.</source>
        <translation>Wynik zawiera mniej kombinacji, niż wynosi żądana ilość losowych kombinacji.</translation>
    </message>
    <message>
        <source>The golden-number condition is not valid.</source>
        <translation>Warunek złotych liczb jest niepoprawny.</translation>
    </message>
    <message>
        <source>Golden Num has no group of golden numbers yet. Press Set beside it to choose them, or choose All for every combination of the pool.</source>
        <translation>Złote liczby nie mają jeszcze żadnej grupy. Naciśnij Ustaw obok, aby je wybrać, albo wybierz Pełny, aby otrzymać każdą kombinację puli.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Złote liczby</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Chybił-trafił</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>TicketPlaying</name>
    <message>
        <source>Recorded %1 for %2 from %3</source>
        <translation>Zapisano %1 (losowania od %3: %2)</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>zakład</translation>
    </message>
    <message>
        <source>tickets</source>
        <translation>zakł.</translation>
    </message>
    <message>
        <source>1 draw</source>
        <translation>1</translation>
    </message>
    <message>
        <source>%1 draws</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>Tickets</name>
    <message>
        <source>%1+B%2</source>
        <translation>%1+D%2</translation>
    </message>
    <message>
        <source>%1+%2B%3</source>
        <translation>%1+%2D%3</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>trafiona %1</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>trafione %1</translation>
    </message>
    <message>
        <source>%1 or %2 number</source>
        <translation>trafione %1 lub %2</translation>
    </message>
    <message>
        <source>%1 or %2 numbers</source>
        <translation>trafione %1 lub %2</translation>
    </message>
    <message>
        <source>%1 to %2 numbers</source>
        <translation>trafione od %1 do %2</translation>
    </message>
    <message>
        <source>%1 + bonus</source>
        <translation>%1 + dodatkowa</translation>
    </message>
    <message>
        <source>%1 + %2 bonus numbers</source>
        <translation>%1 + dodatkowe: %2</translation>
    </message>
    <message>
        <source>%1, none of the second drum</source>
        <translation>%1, 0 z drugiego bębna</translation>
    </message>
    <message>
        <source>%1 + %2 of the second drum</source>
        <translation>%1 + %2 z drugiego bębna</translation>
    </message>
    <message>
        <source>%1 holds more than %2 tickets, the most a set may hold; no ticket was recorded.</source>
        <translation>%1 zawiera ponad %2 zakładów, najwięcej, ile może mieć zestaw; nie zapisano żadnego zakładu.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Nie można otworzyć %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Nie można odczytać %1</translation>
    </message>
    <message>
        <source>%1 holds no ticket.</source>
        <translation>%1 nie zawiera żadnego zakładu.</translation>
    </message>
    <message>
        <source>There is no ticket to record.</source>
        <translation>Brak zakładów do zapisania.</translation>
    </message>
    <message>
        <source>The draw date &quot;%1&quot; is not a date written yyyy-mm-dd.</source>
        <translation>Data losowania &quot;%1&quot; nie jest datą w formacie rrrr-mm-dd.</translation>
    </message>
    <message>
        <source>Tickets are played for 1 to %1 draws, not %2.</source>
        <translation>Liczba losowań, w których grają zakłady, wynosi od 1 do %1, nie %2.</translation>
    </message>
    <message>
        <source>A set of tickets holds at most %1 tickets, not %2; no ticket was recorded.</source>
        <translation>Zestaw zakładów może zawierać najwyżej %1 zakładów, nie %2; nie zapisano żadnego zakładu.</translation>
    </message>
    <message>
        <source>result file</source>
        <translation>plik wyników</translation>
    </message>
    <message>
        <source>Filtration result</source>
        <translation>Wynik filtrowania</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>wpisane</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Balance of My Tickets</source>
        <translation>Bilans Moich zakładów</translation>
    </message>
    <message>
        <source>Balance of My Tickets: %1</source>
        <translation>Bilans Moich zakładów: %1</translation>
    </message>
    <message>
        <source>6, 5 + bonus, 5, 4 and 3 numbers</source>
        <translation>trafione 6, 5 + dodatkowa, 5, 4 i 3</translation>
    </message>
    <message>
        <source>The draw date %1 lies before the first draw of %2, %3; no ticket was recorded.</source>
        <translation>Data losowania %1 przypada przed pierwszym losowaniem %2 (%3); nie zapisano żadnego zakładu.</translation>
    </message>
    <message>
        <source>These tickets would take the sums of the ticket book of %1 past %2, the most it can count; no ticket was recorded.</source>
        <translation>Z tymi zakładami sumy rejestru zakładów %1 przekroczyłyby %2, największą wartość, jaką może policzyć; nie zapisano żadnego zakładu.</translation>
    </message>
    <message>
        <source>The sums of the ticket book of %1 would go past %2, the most it can count: delete some of its sets, or lower the prizes.</source>
        <translation>Sumy rejestru zakładów %1 przekroczyłyby %2, największą wartość, jaką może policzyć: usuń część jego zestawów lub obniż wygrane.</translation>
    </message>
    <message>
        <source>The prize tiers of %1 do not fit %2, whose tickets cannot meet them all; nothing was saved.</source>
        <translation>Stopnie wygranych %1 nie pasują do %2, której zakłady nie mogą osiągnąć ich wszystkich; nic nie zapisano.</translation>
    </message>
    <message>
        <source>These prizes would take the sums of the ticket book of %1 past %2, the most it can count; the prizes were not changed.</source>
        <translation>Z tymi wygranymi sumy rejestru zakładów %1 przekroczyłyby %2, największą wartość, jaką może policzyć; wygranych nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>nie można zakodować obrazu</translation>
    </message>
</context>
<context>
    <name>ValueField</name>
    <message>
        <source>%1 takes %2-%3 in this game: %4 is not one of them.</source>
        <translation>%1 przyjmuje w tej grze wartości %2-%3: %4 do nich nie należy.</translation>
    </message>
    <message>
        <source>%1 takes %2-%3 in this game: %4 goes beyond them.</source>
        <translation>%1 przyjmuje w tej grze wartości %2-%3: %4 wykracza poza nie.</translation>
    </message>
    <message>
        <source>%1: write %2, not %3.</source>
        <translation>%1: wpisz %2, nie %3.</translation>
    </message>
    <message>
        <source>%1: the range %2 runs backwards; write %3-%4.</source>
        <translation>%1: zakres %2 jest odwrócony; wpisz %3-%4.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be read. Write values and ranges joined by commas, such as 2,3 or 1,3,5-7.</source>
        <translation>%1: nie można odczytać &quot;%2&quot;. Wpisz wartości i zakresy rozdzielone przecinkami, np. 2,3 lub 1,3,5-7.</translation>
    </message>
</context>
<context>
    <name>WheelType</name>
    <message>
        <source>5 In 6</source>
        <translation>5 z 6</translation>
    </message>
    <message>
        <source>4 In 6</source>
        <translation>4 z 6</translation>
    </message>
    <message>
        <source>3 In 6</source>
        <translation>3 z 6</translation>
    </message>
    <message>
        <source>4 In 5</source>
        <translation>4 z 5</translation>
    </message>
    <message>
        <source>3 In 5</source>
        <translation>3 z 5</translation>
    </message>
    <message>
        <source>6 In 7</source>
        <translation>6 z 7</translation>
    </message>
    <message>
        <source>5 In 7</source>
        <translation>5 z 7</translation>
    </message>
    <message>
        <source>4 In 7</source>
        <translation>4 z 7</translation>
    </message>
</context>
<context>
    <name>WinningNumbers</name>
    <message>
        <source>%1 draws numbers of another shape than six of up to 60; its draws are entered in boxes, one for each number.</source>
        <translation>%1 losuje liczby w innym układzie niż 6 z najwyżej 60; jej losowania wpisuje się w pola, po jednym na każdą liczbę.</translation>
    </message>
</context>
<context>
    <name>kw::app::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Wersja : %1</translation>
    </message>
    <message>
        <source>Web :</source>
        <translation>WWW :</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kw::app::AddTicketsDialog</name>
    <message>
        <source>A result file:</source>
        <translation>Plik wyników:</translation>
    </message>
    <message>
        <source>Typed numbers:</source>
        <translation>Wpisane liczby:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add Tickets</source>
        <translation>Dodaj zakłady</translation>
    </message>
    <message>
        <source>The Filtration result on show (%L1 tickets)</source>
        <translation>Wyświetlony wynik filtrowania (zakłady: %L1)</translation>
    </message>
    <message>
        <source>The Filtration result on show (none)</source>
        <translation>Wyświetlony wynik filtrowania (brak)</translation>
    </message>
    <message>
        <source>The tickets played:</source>
        <translation>Grane zakłady:</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Otwórz zakłady</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Pliki wyników (*.txt);;Pliki kombinacji (*)</translation>
    </message>
    <message>
        <source>Choose the result file that holds the tickets.</source>
        <translation>Wybierz plik wyników zawierający zakłady.</translation>
    </message>
    <message>
        <source>Type the numbers of a ticket and press Add.</source>
        <translation>Wpisz liczby zakładu i naciśnij Dodaj.</translation>
    </message>
</context>
<context>
    <name>kw::app::AdvancedPanel</name>
    <message>
        <source> Options </source>
        <translation> Opcje </translation>
    </message>
</context>
<context>
    <name>kw::app::BasePanel</name>
    <message>
        <source>Interval:</source>
        <translation>Przedział:</translation>
    </message>
</context>
<context>
    <name>kw::app::CheckRangeDialog</name>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Check the result against the draws</source>
        <translation>Sprawdź wynik z losowaniami</translation>
    </message>
</context>
<context>
    <name>kw::app::CoverageOptionsDialog</name>
    <message>
        <source>Write the draws that no ticket matches in</source>
        <translation>Zapisz losowania, w których żaden zakład nie trafia</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws</source>
        <translation>Pokrycie systemu na wybranych losowaniach</translation>
    </message>
    <message>
        <source>numbers to a file</source>
        <translation>z ich liczb, do pliku</translation>
    </message>
    <message>
        <source>Measure the tickets on show on the draws inside the pool:</source>
        <translation>Zmierz wyświetlone zakłady na losowaniach w puli:</translation>
    </message>
</context>
<context>
    <name>kw::app::DateField</name>
    <message>
        <source>Pick the date from a calendar</source>
        <translation>Wybierz datę z kalendarza</translation>
    </message>
</context>
<context>
    <name>kw::app::DownloadDialog</name>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Data download</source>
        <translation>Pobieranie danych</translation>
    </message>
    <message>
        <source>Data Download</source>
        <translation>Pobieranie danych</translation>
    </message>
    <message>
        <source>Host1</source>
        <translation>Host1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Pobieranie ...</translation>
    </message>
    <message>
        <source>Updating the database. Please wait.</source>
        <translation>Aktualizacja bazy danych. Proszę czekać.</translation>
    </message>
    <message>
        <source>Can&apos;t connect to the host. Please try later.</source>
        <translation>Nie można połączyć się z serwerem. Spróbuj później.</translation>
    </message>
    <message>
        <source>No draw was added.</source>
        <translation>Nie dodano żadnego losowania.</translation>
    </message>
    <message>
        <source>The draw before it was added.</source>
        <translation>Dodano wcześniejsze losowanie.</translation>
    </message>
    <message>
        <source>The %L1 draws before it were added.</source>
        <translation>Dodano wcześniejsze losowania: %L1.</translation>
    </message>
    <message>
        <source>The download stopped at %1. %2</source>
        <translation>Pobieranie zatrzymało się na %1. %2</translation>
    </message>
    <message>
        <source>No new draws: the database is up to date.</source>
        <translation>Brak nowych losowań: baza danych jest aktualna.</translation>
    </message>
    <message>
        <source>Added 1 draw: the database is up to date.</source>
        <translation>Dodano 1 losowanie: baza danych jest aktualna.</translation>
    </message>
    <message>
        <source>Added %L1 draws: the database is up to date.</source>
        <translation>Dodano losowania: %L1; baza danych jest aktualna.</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawMaintenance</name>
    <message>
        <source>Imported %1</source>
        <translation>Zaimportowano losowania: %1</translation>
    </message>
    <message>
        <source>No new draws</source>
        <translation>Brak nowych losowań</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Dodano losowania: %1</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawsToPlayFields</name>
    <message>
        <source>The tickets play the first draw dated on or after this date</source>
        <translation>Zakłady grają od pierwszego losowania w tym dniu lub później</translation>
    </message>
    <message>
        <source>How many draws in a row the tickets are played for</source>
        <translation>W ilu kolejnych losowaniach grają zakłady</translation>
    </message>
    <message>
        <source>First draw on or after:</source>
        <translation>Pierwsze losowanie od:</translation>
    </message>
    <message>
        <source>Number of draws:</source>
        <translation>Liczba losowań:</translation>
    </message>
    <message>
        <source>Please enter the date of the first draw as yyyy-mm-dd.</source>
        <translation>Wpisz datę pierwszego losowania jako rrrr-mm-dd.</translation>
    </message>
</context>
<context>
    <name>kw::app::FilterColumn</name>
    <message>
        <source>Wrong: a combination that fails this option stays, counted one wrong; with Wrongs allowed &lt;= ticked, a combination with more wrongs than it allows goes.</source>
        <translation>Błąd: kombinacja, która nie spełnia tej opcji, zostaje z jednym błędem; gdy zaznaczono Dozwolone błędy &lt;=, kombinacja z większą liczbą błędów, niż dozwolono, odpada.</translation>
    </message>
    <message>
        <source>Filter%1</source>
        <translation>Filtr%1</translation>
    </message>
    <message>
        <source>Wrongs allowed &lt;=</source>
        <translation>Dozwolone błędy &lt;=</translation>
    </message>
    <message>
        <source>Removes the combinations that fail more of the options with Wrong ticked than this many.</source>
        <translation>Usuwa kombinacje, które nie spełniają więcej opcji z zaznaczonym Błąd, niż wynosi ta liczba.</translation>
    </message>
    <message>
        <source>Filter &gt;&gt;</source>
        <translation>Filtruj &gt;&gt;</translation>
    </message>
    <message>
        <source>2) Filter</source>
        <translation>2) Filtr</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Opcja filtra</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Latest:</source>
        <translation>Ostatnie:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Lista operacji</translation>
    </message>
    <message>
        <source>Reset Filter Option (&amp;R)</source>
        <translation>Resetuj opcje filtra (&amp;R)</translation>
    </message>
    <message>
        <source>Save Filter Option (&amp;S)</source>
        <translation>Zapisz opcje filtra (&amp;Z)</translation>
    </message>
    <message>
        <source>Open Filter Option (&amp;O)</source>
        <translation>Otwórz opcje filtra (&amp;O)</translation>
    </message>
    <message>
        <source>Backtest Filter Option (&amp;B)</source>
        <translation>Test wsteczny opcji filtra (&amp;T)</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Zapisz filtr</translation>
    </message>
    <message>
        <source>*.sfl</source>
        <translation>*.sfl</translation>
    </message>
    <message>
        <source>Open Filter</source>
        <translation>Otwórz filtr</translation>
    </message>
</context>
<context>
    <name>kw::app::FiltrationPanel</name>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 zakładu</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 zakładów</translation>
    </message>
    <message>
        <source>%L1 combination</source>
        <translation>%L1 kombinacji</translation>
    </message>
    <message>
        <source>%L1 combinations</source>
        <translation>%L1 kombinacji</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 losowania</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 losowań</translation>
    </message>
    <message>
        <source>Selecting numbers...</source>
        <translation>Wybieranie liczb...</translation>
    </message>
    <message>
        <source>Filtering...</source>
        <translation>Filtrowanie...</translation>
    </message>
    <message>
        <source>The filters keep none of the %1.
Empty the result?</source>
        <translation>Filtry nie zachowują żadnej z %1.
Opróżnić wynik?</translation>
    </message>
    <message>
        <source>The result stays: the filters keep none of its combinations</source>
        <translation>Wynik pozostaje: filtry nie zachowują żadnej z jego kombinacji</translation>
    </message>
    <message>
        <source>Kept %L1 of %2</source>
        <translation>Zachowano %L1 z %2</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Zapisz wynik filtrowania</translation>
    </message>
    <message>
        <source>*.txt</source>
        <translation>*.txt</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Zapisywanie...</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>This operation will replace the result in the grid.
Do you really want to continue?</source>
        <translation>Ta operacja zastąpi wynik w siatce.
Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>Open Results</source>
        <translation>Otwórz wyniki</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Pliki wyników (*.txt);;Pliki kombinacji (*)</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Otwieranie...</translation>
    </message>
    <message>
        <source>The game has no draws to check the tickets against.</source>
        <translation>Gra nie ma losowań, z którymi można sprawdzić zakłady.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <source>Check of %1</source>
        <translation>Sprawdzenie %1</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Mierzenie...</translation>
    </message>
    <message>
        <source>Coverage of a pool of %1 numbers by %2</source>
        <translation>Pokrycie puli %1 liczb za pomocą %2</translation>
    </message>
    <message>
        <source>Save Uncovered Draws</source>
        <translation>Zapisz niepokryte losowania</translation>
    </message>
    <message>
        <source>Coverage of %1 by %2</source>
        <translation>Pokrycie %1 za pomocą %2</translation>
    </message>
    <message>
        <source>Wrote %1 that no ticket matches in %2 numbers to %3</source>
        <translation>Zapisano do %3 wykaz %1 bez zakładu trafiającego %2 z ich liczb</translation>
    </message>
    <message>
        <source>Reading the tickets...</source>
        <translation>Wczytywanie zakładów...</translation>
    </message>
    <message>
        <source>the Filtration result</source>
        <translation>wynik filtrowania</translation>
    </message>
    <message>
        <source>The game has no draws to test the filter options on.</source>
        <translation>Gra nie ma losowań, na których można przetestować opcje filtra.</translation>
    </message>
    <message>
        <source>Backtesting...</source>
        <translation>Test wsteczny...</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last draw</source>
        <translation>Test wsteczny opcji filtra na ostatnim losowaniu</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last %1 draws</source>
        <translation>Test wsteczny opcji filtra na ostatnich losowaniach (%1)</translation>
    </message>
</context>
<context>
    <name>kw::app::FrequencyPanel</name>
    <message>
        <source>Order Default(&amp;D)</source>
        <translation>Kolejność domyślna(&amp;D)</translation>
    </message>
    <message>
        <source>Order by Amount(&amp;A)</source>
        <translation>Sortuj wg wystąpień(&amp;W)</translation>
    </message>
    <message>
        <source>Order by Probability(&amp;P)</source>
        <translation>Sortuj wg prawdopodobieństwa(&amp;P)</translation>
    </message>
    <message>
        <source>Order by Difference(&amp;O)</source>
        <translation>Sortuj wg różnicy(&amp;R)</translation>
    </message>
    <message>
        <source>Order by Now Miss(&amp;N)</source>
        <translation>Sortuj wg aktualnej przerwy(&amp;A)</translation>
    </message>
    <message>
        <source>Only the numbers whose adjusted p is below %1</source>
        <translation>Tylko liczby ze skorygowanym p poniżej %1</translation>
    </message>
    <message>
        <source>Shade by p</source>
        <translation>Cieniuj wg p</translation>
    </message>
    <message>
        <source>Note: Order by right button</source>
        <translation>Uwaga: sortowanie prawym przyciskiem</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Pary</translation>
    </message>
    <message>
        <source>Lists only the numbers drawn more or less often than chance alone explains</source>
        <translation>Pokazuje tylko liczby losowane częściej lub rzadziej, niż wyjaśnia to sam przypadek</translation>
    </message>
    <message>
        <source>The number whose companions are listed</source>
        <translation>Liczba, dla której są pokazane liczby towarzyszące</translation>
    </message>
    <message>
        <source>of</source>
        <translation>dla</translation>
    </message>
    <message>
        <source>Deeper colours for pairs further from chance (by their p) rather than for larger differences</source>
        <translation>Ciemniejsze kolory dla par dalszych od przypadku (wg ich p), a nie dla większych różnic</translation>
    </message>
</context>
<context>
    <name>kw::app::GameDialog</name>
    <message>
        <source>of 1 to</source>
        <translation>z zakresu 1 do</translation>
    </message>
    <message>
        <source>Short name:</source>
        <translation>Nazwa skrócona:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Kraj:</translation>
    </message>
    <message>
        <source>Main numbers:</source>
        <translation>Liczby główne:</translation>
    </message>
    <message>
        <source>Bonus numbers:</source>
        <translation>Liczby dodatkowe:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Drugi bęben:</translation>
    </message>
    <message>
        <source>Bonus numbers come from the drum of the main numbers; a second drum has numbers of its own (Powerball: 5 of 1 to 69, a second drum of 1 of 1 to 26).</source>
        <translation>Liczby dodatkowe losuje się z bębna liczb głównych; drugi bęben ma własne liczby (Powerball: 5 z 1 do 69, drugi bęben: 1 z 1 do 26).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Dodaj grę</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Edytuj grę</translation>
    </message>
</context>
<context>
    <name>kw::app::GoldenNumberDialog</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Golden Number Option</source>
        <translation>Opcje złotych liczb</translation>
    </message>
    <message>
        <source>[Number Select]</source>
        <translation>[Wybór liczb]</translation>
    </message>
    <message>
        <source>[Condition]</source>
        <translation>[Warunek]</translation>
    </message>
    <message>
        <source>&lt;= Correct Count &lt;=</source>
        <translation>&lt;= Ilość trafień &lt;=</translation>
    </message>
    <message>
        <source>Please select at least one number.</source>
        <translation>Wybierz co najmniej jedną liczbę.</translation>
    </message>
</context>
<context>
    <name>kw::app::HelpWindow</name>
    <message>
        <source>Kestrelwing Help</source>
        <translation>Pomoc programu Kestrelwing</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The manual is missing&lt;/h2&gt;&lt;p&gt;Its pages belong in the folder &lt;b&gt;%1&lt;/b&gt;, which has no &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Brak podręcznika&lt;/h2&gt;&lt;p&gt;Jego strony powinny się znajdować w folderze &lt;b&gt;%1&lt;/b&gt;, w którym nie ma pliku &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
</context>
<context>
    <name>kw::app::JobRunner</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>Operację anulowano.</translation>
    </message>
</context>
<context>
    <name>kw::app::LotterySetDialog</name>
    <message>
        <source>%1 numbers of 1 to %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>, 1 bonus number from the same drum</source>
        <translation>, 1 dodatkowa z tego samego bębna</translation>
    </message>
    <message>
        <source>, %1 bonus numbers from the same drum</source>
        <translation>, dodatkowe z tego samego bębna: %1</translation>
    </message>
    <message>
        <source>, %1 of a second drum of 1 to %2</source>
        <translation>, %1 z %2 z drugiego bębna</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Wybór loterii</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Lottery Name</source>
        <translation>Nazwa loterii</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Losowania</translation>
    </message>
    <message>
        <source>Newest Draw</source>
        <translation>Ostatnie losowanie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add Game...</source>
        <translation>Dodaj grę...</translation>
    </message>
    <message>
        <source>Edit Game...</source>
        <translation>Edytuj grę...</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Kraj:</translation>
    </message>
    <message>
        <source>Lottery:</source>
        <translation>Loteria:</translation>
    </message>
    <message>
        <source>no draws yet: import or update</source>
        <translation>brak losowań: zaimportuj lub zaktualizuj</translation>
    </message>
</context>
<context>
    <name>kw::app::MainWindow</name>
    <message>
        <source>1 damaged draw left out</source>
        <translation>Pominięto 1 uszkodzone losowanie</translation>
    </message>
    <message>
        <source>%L1 damaged draws left out</source>
        <translation>Pominięto uszkodzone losowania: %L1</translation>
    </message>
    <message>
        <source>My Lottery &gt; Import Draws or Tools &gt; Update from Official Results</source>
        <translation>Moja loteria &gt; Importuj losowania lub Narzędzia &gt; Aktualizuj z wyników oficjalnych</translation>
    </message>
    <message>
        <source>Newest draw %1, %L2 days ago - Tools &gt; Update from Official Results</source>
        <translation>Ostatnie losowanie %1, %L2 dni temu - Narzędzia &gt; Aktualizuj z wyników oficjalnych</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberBoxes</name>
    <message>
        <source>Numbers:</source>
        <translation>Liczby:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Dodatkowe:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Drugi bęben:</translation>
    </message>
    <message>
        <source>Bonus number %1 of the draw, 01 to %2</source>
        <translation>Liczba dodatkowa %1 losowania, od 01 do %2</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberEntryDialog</name>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46</source>
        <translation>Wpisz wylosowane liczby w formacie: 01,06,12,20,31,46</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus number as 07</source>
        <translation>Wpisz wylosowane liczby w formacie: 01,06,12,20,31,46, a liczbę dodatkową jako 07</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus numbers as 07 and 12</source>
        <translation>Wpisz wylosowane liczby w formacie: 01,06,12,20,31,46, a liczby dodatkowe jako 07 i 12</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Drawings:</source>
        <translation>Wylosowane:</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Dodaj nowe</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Edytuj liczby</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberUnitsDialog</name>
    <message>
        <source>Wrong</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Opcje: końcówki liczb</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Count of Number Units Option:</source>
        <translation>Ilość opcji końcówek liczb:</translation>
    </message>
    <message>
        <source>Digits [select from 0 to 9]:</source>
        <translation>Cyfry [wybierz od 0 do 9]:</translation>
    </message>
    <message>
        <source>Count of different digits:</source>
        <translation>Ilość różnych cyfr:</translation>
    </message>
    <message>
        <source>Please enter the digits.</source>
        <translation>Wpisz cyfry.</translation>
    </message>
    <message>
        <source>There can be at most 10 options.</source>
        <translation>Może być najwyżej 10 opcji.</translation>
    </message>
    <message>
        <source>Please tick how many of the digits may appear in the draw.</source>
        <translation>Zaznacz, ile z tych cyfr może wystąpić w losowaniu.</translation>
    </message>
</context>
<context>
    <name>kw::app::OddsDialog</name>
    <message>
        <source>Odds: %1</source>
        <translation>Szanse: %1</translation>
    </message>
    <message>
        <source>Tickets from a File...</source>
        <translation>Zakłady z pliku...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>The odds of the tickets of a result file played together on one draw</source>
        <translation>Szanse zakładów z pliku wyników granych razem w jednym losowaniu</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Otwórz zakłady</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Pliki wyników (*.txt);;Pliki kombinacji (*)</translation>
    </message>
</context>
<context>
    <name>kw::app::OfficialUpdateDialog</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>All games with a source</source>
        <translation>Wszystkie gry ze źródłem</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>Z pliku...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Update from Official Results</source>
        <translation>Aktualizacja z wyników oficjalnych</translation>
    </message>
    <message>
        <source>Import a results file saved from the operator&apos;s site into %1</source>
        <translation>Importuj do %1 plik wyników zapisany ze strony operatora</translation>
    </message>
    <message>
        <source>Ends the update, storing the draws read so far</source>
        <translation>Kończy aktualizację i zapisuje dotąd odczytane losowania</translation>
    </message>
    <message>
        <source>The draws the lottery operators have published and the database lacks are added.</source>
        <translation>Dodawane są losowania opublikowane przez operatorów loterii, których brakuje w bazie danych.</translation>
    </message>
    <message>
        <source>The current game: %1</source>
        <translation>Bieżąca gra: %1</translation>
    </message>
    <message>
        <source>The current game: %1 (no source)</source>
        <translation>Bieżąca gra: %1 (brak źródła)</translation>
    </message>
    <message>
        <source>Fetch the results of:</source>
        <translation>Pobierz wyniki:</translation>
    </message>
    <message>
        <source>No game has a source of official results.</source>
        <translation>Żadna gra nie ma źródła wyników oficjalnych.</translation>
    </message>
    <message>
        <source>Save the results file from the operator&apos;s site with a browser</source>
        <translation>Zapisz w przeglądarce plik wyników ze strony operatora</translation>
    </message>
    <message>
        <source>Open %1 in a browser and save the file</source>
        <translation>Otwórz %1 w przeglądarce i zapisz plik</translation>
    </message>
    <message>
        <source>%1, then choose From a file... to import it into %2.</source>
        <translation>%1, a następnie wybierz Z pliku..., aby zaimportować go do %2.</translation>
    </message>
    <message>
        <source>%1, switch to %2 and choose From a file... to import it.</source>
        <translation>%1, przełącz na %2 i wybierz Z pliku..., aby go zaimportować.</translation>
    </message>
    <message>
        <source>%1: added %2 from a file</source>
        <translation>%1: dodano z pliku losowania: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>kw::app::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>A new language shows from the next start of the program.</source>
        <translation>Nowy język będzie widoczny od następnego uruchomienia programu.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
</context>
<context>
    <name>kw::app::PairHeatMap</name>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4, p = %5</source>
        <translation>%1: wystąpienia %2, oczekiwane %3, różnica %4, p = %5</translation>
    </message>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4</source>
        <translation>%1: wystąpienia %2, oczekiwane %3, różnica %4</translation>
    </message>
</context>
<context>
    <name>kw::app::PlayTicketsDialog</name>
    <message>
        <source>Play These Tickets</source>
        <translation>Zagraj te zakłady</translation>
    </message>
    <message>
        <source>The %L1 tickets of the result go into My Tickets, played for:</source>
        <translation>Zakłady wyniku (%L1) trafią do Moich zakładów i będą grane:</translation>
    </message>
</context>
<context>
    <name>kw::app::PrizesEditor</name>
    <message>
        <source>not set</source>
        <translation>nie ustawiono</translation>
    </message>
    <message>
        <source>Save Prizes</source>
        <translation>Zapisz wygrane</translation>
    </message>
    <message>
        <source>The prize tiers the tickets are scored at, as the operator of the game named pays them</source>
        <translation>Stopnie wygranych, według których liczone są zakłady, tak jak wypłaca je operator wskazanej gry</translation>
    </message>
    <message>
        <source>Prize tiers:</source>
        <translation>Stopnie wygranych:</translation>
    </message>
    <message>
        <source>Ticket price:</source>
        <translation>Cena zakładu:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 %2 is not an amount with at most two decimals.</source>
        <translation>%1 %2 nie jest kwotą z najwyżej dwoma miejscami po przecinku.</translation>
    </message>
    <message>
        <source>The ticket price</source>
        <translation>Cena zakładu</translation>
    </message>
    <message>
        <source>The prize of %1</source>
        <translation>Wygrana (%1)</translation>
    </message>
</context>
<context>
    <name>kw::app::ProgressWindow</name>
    <message>
        <source>Selecting...</source>
        <translation>Wybieranie...</translation>
    </message>
</context>
<context>
    <name>kw::app::RangeSelector</name>
    <message>
        <source> Range Option </source>
        <translation> Zakres </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
</context>
<context>
    <name>kw::app::ResultColumn</name>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Idź</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>How many numbers the tickets share with the draws</source>
        <translation>Ile liczb zakłady mają wspólnych z losowaniami</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Lista operacji</translation>
    </message>
    <message>
        <source>Open Filter Result (&amp;O)</source>
        <translation>Otwórz wynik filtrowania (&amp;O)</translation>
    </message>
    <message>
        <source>Wheel Coverage (&amp;W)</source>
        <translation>Pokrycie systemu (&amp;P)</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws (&amp;D)...</source>
        <translation>Pokrycie systemu na wybranych losowaniach (&amp;W)...</translation>
    </message>
    <message>
        <source>Play These Tickets...</source>
        <translation>Zagraj te zakłady...</translation>
    </message>
    <message>
        <source>Odds of These Tickets...</source>
        <translation>Szanse tych zakładów...</translation>
    </message>
    <message>
        <source>What the tickets of the result can win together on one draw</source>
        <translation>Co mogą wygrać razem zakłady wyniku w jednym losowaniu</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Razem:</translation>
    </message>
    <message>
        <source>3) Result</source>
        <translation>3) Wynik</translation>
    </message>
</context>
<context>
    <name>kw::app::SelectColumn</name>
    <message>
        <source>Select Mode:</source>
        <translation>Tryb wyboru:</translation>
    </message>
    <message>
        <source>Select &gt;&gt;</source>
        <translation>Wybierz &gt;&gt;</translation>
    </message>
    <message>
        <source>1) Select</source>
        <translation>1) Wybór</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Pusty</translation>
    </message>
    <message>
        <source>[ Number Select ]</source>
        <translation>[ Wybór liczb ]</translation>
    </message>
    <message>
        <source>Selected Count: %1</source>
        <translation>Wybrano: %1</translation>
    </message>
    <message>
        <source>Main Numbers</source>
        <translation>Liczby główne</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Drugi bęben</translation>
    </message>
    <message>
        <source>Every pick</source>
        <translation>Każdy wybór</translation>
    </message>
    <message>
        <source>Picks in turn</source>
        <translation>Wybory po kolei</translation>
    </message>
    <message>
        <source>A random pick</source>
        <translation>Losowy wybór</translation>
    </message>
    <message>
        <source>How the second drum&apos;s numbers go onto the tickets: every pick of the second pool with each combination, the picks in turn, or a random pick for each combination</source>
        <translation>Jak liczby drugiego bębna trafiają do zakładów: każdy wybór z drugiej puli z każdą kombinacją, wybory po kolei albo losowy wybór dla każdej kombinacji</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Lista operacji</translation>
    </message>
    <message>
        <source>Reset Select Option (&amp;R)</source>
        <translation>Resetuj opcje wyboru (&amp;R)</translation>
    </message>
    <message>
        <source>Save Select Option (&amp;S)</source>
        <translation>Zapisz opcje wyboru (&amp;Z)</translation>
    </message>
    <message>
        <source>Open Select Option (&amp;O)</source>
        <translation>Otwórz opcje wyboru (&amp;O)</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Złote liczby</translation>
    </message>
    <message>
        <source>No group yet</source>
        <translation>Brak grup</translation>
    </message>
    <message>
        <source>The groups of golden numbers that Select &gt;&gt; keeps combinations of; Set, or a click here, chooses them</source>
        <translation>Grupy złotych liczb, według których Wybierz &gt;&gt; zachowuje kombinacje; wybiera je Ustaw albo kliknięcie tutaj</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Losuj</translation>
    </message>
    <message>
        <source>Num Count:</source>
        <translation>Ilość liczb:</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Chybił-trafił</translation>
    </message>
    <message>
        <source>In Results</source>
        <translation>Z wyniku</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Design Wheel...</source>
        <translation>Projektuj system...</translation>
    </message>
    <message>
        <source>A wheel of its own for the pool: with key numbers, only for the draws the filters keep, or repairing the tickets on show</source>
        <translation>Własny system skrócony dla puli: z liczbami kluczowymi, tylko dla losowań zachowanych przez filtry albo z naprawą wyświetlonych zakładów</translation>
    </message>
    <message>
        <source>With a wheel, we suggest</source>
        <translation>Przy systemie zalecamy</translation>
    </message>
    <message>
        <source>using no other filters.</source>
        <translation>nie używać innych filtrów.</translation>
    </message>
    <message>
        <source>Select1</source>
        <translation>Wybór1</translation>
    </message>
    <message>
        <source>Select2</source>
        <translation>Wybór2</translation>
    </message>
    <message>
        <source>Golden Num Option</source>
        <translation>Opcje złotych liczb</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Zapisz wybór</translation>
    </message>
    <message>
        <source>*.sfs</source>
        <translation>*.sfs</translation>
    </message>
    <message>
        <source>Open Selection</source>
        <translation>Otwórz wybór</translation>
    </message>
</context>
<context>
    <name>kw::app::SplashWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
</context>
<context>
    <name>kw::app::StatisticsPanel</name>
    <message>
        <source> Legend </source>
        <translation> Legenda </translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Liczba rzeczywista</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Liczba oczekiwana</translation>
    </message>
</context>
<context>
    <name>kw::app::TicketsWindow</name>
    <message>
        <source>Add Tickets...</source>
        <translation>Dodaj zakłady...</translation>
    </message>
    <message>
        <source>Delete Tickets...</source>
        <translation>Usuń zakłady...</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Zapisz raport...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>My Tickets: %1</source>
        <translation>Moje zakłady: %1</translation>
    </message>
    <message>
        <source>Tickets Played</source>
        <translation>Grane zakłady</translation>
    </message>
    <message>
        <source>Price and Prizes</source>
        <translation>Cena i wygrane</translation>
    </message>
    <message>
        <source>Writes the book as CSV, a row per draw played, then the totals</source>
        <translation>Zapisuje rejestr jako CSV: wiersz na każde grane losowanie, potem sumy</translation>
    </message>
    <message>
        <source>Deletes the tickets chosen under Tickets Played</source>
        <translation>Usuwa zakłady wybrane w Grane zakłady</translation>
    </message>
    <message>
        <source>Spent %1, won %2, balance %3.</source>
        <translation>Wydano %1, wygrano %2, bilans %3.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 more that they won was luck.</source>
        <translation> Oczekiwana wygrana tych zakładów to łącznie %1 (%2 na losowanie): wygrana większa o %3 to kwestia szczęścia.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 less that they won was luck.</source>
        <translation> Oczekiwana wygrana tych zakładów to łącznie %1 (%2 na losowanie): wygrana mniejsza o %3 to kwestia przypadku.</translation>
    </message>
    <message>
        <source> No prize is set for matching %1, so the tickets won at least that much.</source>
        <translation> Nie ustawiono wygranej za „%1”, więc zakłady wygrały co najmniej tyle.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source> %L1 plays wait for draws not stored yet.</source>
        <translation> Gry czekające na jeszcze niezapisane losowania: %L1.</translation>
    </message>
    <message>
        <source>Choose the tickets to delete under Tickets Played.</source>
        <translation>Wybierz zakłady do usunięcia w Grane zakłady.</translation>
    </message>
    <message>
        <source>Delete the %L1 tickets played from %2 for %3 draws?</source>
        <translation>Usunąć zakłady (%L1) grane od %2, liczba losowań: %3?</translation>
    </message>
    <message>
        <source>Save Ticket Report</source>
        <translation>Zapisz raport zakładów</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source> Saved %1.</source>
        <translation> Zapisano %1.</translation>
    </message>
</context>
<context>
    <name>kw::app::TrendlinePanel</name>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source> Legend </source>
        <translation> Legenda </translation>
    </message>
</context>
<context>
    <name>kw::app::UniverseChoice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Only draws my filters keep</source>
        <translation>Tylko losowania zachowane przez moje filtry</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Up to three numbers of the pool that every draw, and every ticket, holds</source>
        <translation>Do trzech liczb z puli, które zawiera każde losowanie i każdy zakład</translation>
    </message>
    <message>
        <source>Only the draws inside the pool that Filter &gt;&gt; with the settings of the filter column keeps</source>
        <translation>Tylko losowania w puli, które zachowałby Filtruj &gt;&gt; z ustawieniami kolumny filtrów</translation>
    </message>
    <message>
        <source>Key numbers:</source>
        <translation>Liczby kluczowe:</translation>
    </message>
    <message>
        <source>Please enter up to three different key numbers of the pool, separated by commas.</source>
        <translation>Wpisz do trzech różnych liczb kluczowych z puli, rozdzielonych przecinkami.</translation>
    </message>
    <message>
        <source>the draws inside the pool that the filters keep</source>
        <translation>losowań w puli zachowanych przez filtry</translation>
    </message>
    <message>
        <source>every draw inside the pool</source>
        <translation>każdego losowania w puli</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1 that the filters keep</source>
        <translation>losowań w puli zawierających %1, zachowanych przez filtry</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1</source>
        <translation>losowań w puli zawierających %1</translation>
    </message>
</context>
<context>
    <name>kw::app::ValueListDialog</name>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
</context>
<context>
    <name>kw::app::ViewTableDialog</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>kw::app::WheelDesignDialog</name>
    <message>
        <source>Finding the draws to cover ...</source>
        <translation>Wyszukiwanie losowań do pokrycia ...</translation>
    </message>
    <message>
        <source>Making a first wheel ...</source>
        <translation>Tworzenie pierwszego systemu ...</translation>
    </message>
    <message>
        <source>Searching for a smaller wheel ...</source>
        <translation>Szukanie mniejszego systemu ...</translation>
    </message>
    <message>
        <source>Checking the wheel ...</source>
        <translation>Sprawdzanie systemu ...</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 losowania</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 losowań</translation>
    </message>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 zakładu</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 zakładów</translation>
    </message>
    <message>
        <source>Keep the tickets on show and repair</source>
        <translation>Zachowaj wyświetlone zakłady i napraw</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Projektuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Design Wheel</source>
        <translation>Projektowanie systemu</translation>
    </message>
    <message>
        <source>The wheel keeps every ticket of the result on show and adds the fewest tickets it can find until the guarantee holds again</source>
        <translation>System zachowuje każdy zakład wyświetlonego wyniku i dodaje jak najmniej zakładów, aż gwarancja znów będzie spełniona</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>A pool of %1 numbers.</source>
        <translation>Pula %1 liczb.</translation>
    </message>
    <message>
        <source>Guarantee:</source>
        <translation>Gwarancja:</translation>
    </message>
    <message>
        <source>Time budget:</source>
        <translation>Limit czasu:</translation>
    </message>
    <message>
        <source>The guarantee counts the main numbers. The second drum&apos;s numbers join the tickets in turn, as Picks in turn joins them in Select: the first ticket takes the first pick of the second drum, the next ticket the next pick, and after the last pick the first comes again.</source>
        <translation>Gwarancja liczy liczby główne. Liczby drugiego bębna dołączają do zakładów po kolei, tak jak przy opcji Wybory po kolei w kolumnie Wybór: pierwszy zakład dostaje pierwszy wybór z drugiego bębna, następny zakład następny wybór, a po ostatnim wyborze znów pierwszy.</translation>
    </message>
    <message>
        <source>%1 to cover; the best wheel so far has %2</source>
        <translation>Cel: pokrycie %1; najlepszy dotąd system składa się z %2</translation>
    </message>
    <message>
        <source>%1 to cover</source>
        <translation>Cel: pokrycie %1</translation>
    </message>
    <message>
        <source>Stopped before the first wheel was complete; the result on show stays.</source>
        <translation>Zatrzymano przed ukończeniem pierwszego systemu; wyświetlony wynik pozostaje.</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2</source>
        <translation>System z %1 dla %2</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2 (%L3 kept, %L4 added)</source>
        <translation>System z %1 dla %2 (zachowano: %L3, dodano: %L4)</translation>
    </message>
    <message>
        <source>%1, found in %2 s.</source>
        <translation>%1, znaleziony w %2 s.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>kw::app::WinningNumberDialog</name>
    <message>
        <source>The draw of %1 was added.</source>
        <translation>Dodano losowanie z %1.</translation>
    </message>
    <message>
        <source>The draw of %1 was changed.</source>
        <translation>Zmieniono losowanie z %1.</translation>
    </message>
    <message>
        <source>Please enter the number.</source>
        <translation>Wpisz liczby.</translation>
    </message>
    <message>
        <source>Please enter the draws.</source>
        <translation>Wpisz wylosowane liczby.</translation>
    </message>
    <message>
        <source>Please enter the bonus number of the draw.</source>
        <translation>Wpisz liczbę dodatkową losowania.</translation>
    </message>
    <message>
        <source>Please enter both bonus numbers of the draw.</source>
        <translation>Wpisz obie liczby dodatkowe losowania.</translation>
    </message>
    <message>
        <source>Please enter every bonus number of the draw.</source>
        <translation>Wpisz wszystkie liczby dodatkowe losowania.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers, and the %3 differ.</source>
        <translation>Liczba dodatkowa to liczba od 01 do %1 spoza %2 liczb głównych, a liczby dodatkowe (%3) muszą być różne.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers.</source>
        <translation>Liczba dodatkowa to liczba od 01 do %1 spoza %2 liczb głównych.</translation>
    </message>
    <message>
        <source>The main numbers must be %1 different numbers of 1 to %2.</source>
        <translation>Liczby główne muszą być różne, w liczbie %1, z zakresu od 1 do %2.</translation>
    </message>
    <message>
        <source>The number of the second drum must be within 1 to %1.</source>
        <translation>Liczba z drugiego bębna musi być z zakresu od 1 do %1.</translation>
    </message>
    <message>
        <source>The numbers of the second drum must be %1 different numbers of 1 to %2.</source>
        <translation>Liczby z drugiego bębna muszą być różne, w liczbie %1, z zakresu od 1 do %2.</translation>
    </message>
    <message>
        <source>Please enter the draws correctly.</source>
        <translation>Wpisz poprawnie wylosowane liczby.</translation>
    </message>
    <message>
        <source>The date that you want to add has existed.</source>
        <translation>Losowanie z tą datą już istnieje.</translation>
    </message>
    <message>
        <source>You entered an incorrect draw.</source>
        <translation>Wpisano niepoprawne losowanie.</translation>
    </message>
    <message>
        <source>Please enter the date as yyyy-mm-dd.</source>
        <translation>Wpisz datę jako rrrr-mm-dd.</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Edytuj liczby</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Total Record:</source>
        <translation>Liczba losowań:</translation>
    </message>
    <message>
        <source>Do you really want to delete this number?</source>
        <translation>Czy na pewno usunąć to losowanie?</translation>
    </message>
</context>
</TS>
