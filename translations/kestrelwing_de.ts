<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Analysis</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Auswahl: Max. Zahl</translation>
    </message>
    <message>
        <source>MaxNum</source>
        <translation>Max. Zahl</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Auswahl: Min. Zahl</translation>
    </message>
    <message>
        <source>MinNum</source>
        <translation>Min. Zahl</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Auswahl: Ungerade</translation>
    </message>
    <message>
        <source>Odd Count</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Auswahl: Große Zahlen</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>Große Zahlen</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Auswahl: Primzahlen</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>Primzahlen</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Auswahl: Summe</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Auswahl: Endziffer Summe</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Endziffer Summe</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Auswahl: Restsumme[10]</translation>
    </message>
    <message>
        <source>Sum-R[10]</source>
        <translation>Summe R[10]</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Auswahl: Max. Spanne</translation>
    </message>
    <message>
        <source>Max Span</source>
        <translation>Max. Spanne</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Auswahl: Anzahl Typ 0</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Auswahl: Anzahl Typ 1</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Auswahl: Anzahl Typ 2</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Auswahl: Anzahl Groß (KMG)</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Auswahl: Anzahl Mittel (KMG)</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Auswahl: Anzahl Klein (KMG)</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Auswahl: Restsumme[3]</translation>
    </message>
    <message>
        <source>Sum-R[3]</source>
        <translation>Summe R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Auswahl: Restsumme[4]</translation>
    </message>
    <message>
        <source>Sum-R[4]</source>
        <translation>Summe R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Auswahl: Restsumme[5]</translation>
    </message>
    <message>
        <source>Sum-R[5]</source>
        <translation>Summe R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Auswahl: Restsumme[6]</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Auswahl: Durchschnitt</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durch­schnitt</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Auswahl: AC-Wert</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Auswahl: Nachbarzahlen</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>Nachbar­zahlen</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Auswahl: Nachbargruppen</translation>
    </message>
    <message>
        <source>Same Units Number Count Option</source>
        <translation>Auswahl: Gleiche Endziffern</translation>
    </message>
    <message>
        <source>Same Units</source>
        <translation>Gl. Endziffer</translation>
    </message>
    <message>
        <source>Same Units Number Group Count Option</source>
        <translation>Auswahl: Endziffergruppen</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Auswahl: Max. Abstand</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Auswahl: Min. Abstand</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Auswahl: Anzahl Abstände</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>012 Type</source>
        <translation>012-Typ</translation>
    </message>
    <message>
        <source>S/M/L</source>
        <translation>K/M/G</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>In %1 Ziehung sind die Anzahlen ungleichmäßiger, als der Zufall sie gewöhnlich macht: Chi-Quadrat %2 bei %3 Freiheitsgraden, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>In %1 Ziehungen sind die Anzahlen ungleichmäßiger, als der Zufall sie gewöhnlich macht: Chi-Quadrat %2 bei %3 Freiheitsgraden, %4.</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>In %1 Ziehung sind die Anzahlen so gleichmäßig, wie der Zufall sie macht: Chi-Quadrat %2 bei %3 Freiheitsgraden, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>In %1 Ziehungen sind die Anzahlen so gleichmäßig, wie der Zufall sie macht: Chi-Quadrat %2 bei %3 Freiheitsgraden, %4.</translation>
    </message>
    <message>
        <source>None of the %1 numbers has an adjusted p below %2.</source>
        <translation>Keine der %1 Zahlen hat ein korrigiertes p unter %2.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers has an adjusted p below %3.</source>
        <translation>%1 der %2 Zahlen hat ein korrigiertes p unter %3.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers have an adjusted p below %3.</source>
        <translation>%1 der %2 Zahlen haben ein korrigiertes p unter %3.</translation>
    </message>
    <message>
        <source> Sum </source>
        <translation> Σ </translation>
    </message>
    <message>
        <source> O/E </source>
        <translation> U/G </translation>
    </message>
    <message>
        <source> B/S </source>
        <translation> G/K </translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Prim</translation>
    </message>
    <message>
        <source>Min Num</source>
        <translation>Min. Zahl</translation>
    </message>
    <message>
        <source>Max Num</source>
        <translation>Max. Zahl</translation>
    </message>
    <message>
        <source> AC </source>
        <translation> AC </translation>
    </message>
    <message>
        <source> Serial Num </source>
        <translation> Nachbarzahlen </translation>
    </message>
    <message>
        <source> Same Units </source>
        <translation> Gl. Endziffer </translation>
    </message>
    <message>
        <source>Sum O/E</source>
        <translation>Summe U/G</translation>
    </message>
    <message>
        <source>Sum 012</source>
        <translation>Summe 012</translation>
    </message>
    <message>
        <source>Avr O/E</source>
        <translation>Ø U/G</translation>
    </message>
    <message>
        <source>Avr 012</source>
        <translation>Ø 012</translation>
    </message>
    <message>
        <source>     Odd      </source>
        <translation>     Ungerade      </translation>
    </message>
    <message>
        <source>     Even     </source>
        <translation>     Gerade     </translation>
    </message>
    <message>
        <source>Sum of Odd</source>
        <translation>Summe Ungerade</translation>
    </message>
    <message>
        <source>Sum of Even</source>
        <translation>Summe Gerade</translation>
    </message>
    <message>
        <source>     Big      </source>
        <translation>     Groß      </translation>
    </message>
    <message>
        <source>    Small     </source>
        <translation>    Klein     </translation>
    </message>
    <message>
        <source>Sum of B</source>
        <translation>Summe G</translation>
    </message>
    <message>
        <source>Sum of S</source>
        <translation>Summe K</translation>
    </message>
    <message>
        <source>    0 Type   </source>
        <translation>    Typ 0   </translation>
    </message>
    <message>
        <source>    1 Type   </source>
        <translation>    Typ 1   </translation>
    </message>
    <message>
        <source>    2 Type   </source>
        <translation>    Typ 2   </translation>
    </message>
    <message>
        <source>Sum of 0T</source>
        <translation>Summe Typ 0</translation>
    </message>
    <message>
        <source>Sum of 1T</source>
        <translation>Summe Typ 1</translation>
    </message>
    <message>
        <source>Sum of 2T</source>
        <translation>Summe Typ 2</translation>
    </message>
    <message>
        <source>    Large    </source>
        <translation>    Groß    </translation>
    </message>
    <message>
        <source>    Middle   </source>
        <translation>    Mittel   </translation>
    </message>
    <message>
        <source>    Small    </source>
        <translation>    Klein    </translation>
    </message>
    <message>
        <source>L/M/S</source>
        <translation>G/M/K</translation>
    </message>
    <message>
        <source>Sum of L</source>
        <translation>Summe G</translation>
    </message>
    <message>
        <source>Sum of M</source>
        <translation>Summe M</translation>
    </message>
    <message>
        <source> Adjacent Span </source>
        <translation> Abstände </translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Max. Abstand</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Min. Abstand</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Max. Spanne</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>Anzahl Abstände</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Summe R[3]</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Summe R[4]</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Summe R[5]</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Summe R[6]</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Summe R[10]</translation>
    </message>
    <message>
        <source>  Same Units  </source>
        <translation>  Gl. Endziffer  </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Group Count</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>  Serial Num  </source>
        <translation>  Nachbarzahlen  </translation>
    </message>
    <message>
        <source>Bouns</source>
        <translation>Zusatzzahl</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Zusatzzahl</translation>
    </message>
    <message>
        <source>2nd Drum</source>
        <translation>2. Trommel</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrsch.</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>AverageMiss</source>
        <translation>Ø Pause</translation>
    </message>
    <message>
        <source>MaxMiss</source>
        <translation>Max. Pause</translation>
    </message>
    <message>
        <source>LastMiss</source>
        <translation>Letzte Pause</translation>
    </message>
    <message>
        <source>NowMiss</source>
        <translation>Akt. Pause</translation>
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
        <translation>Korr. p</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>%1 - Numbers Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistik: Zahlen (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Odd Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistik: Ungerade (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Big Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistik: Große Zahlen (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Prime Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistik: Primzahlen (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - 012 Type Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistik: 012-Typ (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistik: Klein/Mittel/Groß (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Max Span Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistik: Max. Spanne (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - AC Value Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistik: AC-Wert (%2~%3)</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Tatsächlich</translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Tatsächliche Anzahl</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Erwartete Anzahl</translation>
    </message>
    <message>
        <source>%1/Page</source>
        <translation>%1/Seite</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Min. Zahl</translation>
    </message>
    <message>
        <source>2nd Min. Number</source>
        <translation>2. Min. Zahl</translation>
    </message>
    <message>
        <source>Middle Number</source>
        <translation>Mittlere Zahl</translation>
    </message>
    <message>
        <source>2nd Max. Number</source>
        <translation>2. Max. Zahl</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Max. Zahl</translation>
    </message>
    <message>
        <source>3rd Min. Number</source>
        <translation>3. Min. Zahl</translation>
    </message>
    <message>
        <source>3rd Max. Number</source>
        <translation>3. Max. Zahl</translation>
    </message>
    <message>
        <source>0 Type Count</source>
        <translation>Anzahl Typ 0</translation>
    </message>
    <message>
        <source>1 Type Count</source>
        <translation>Anzahl Typ 1</translation>
    </message>
    <message>
        <source>2 Type Count</source>
        <translation>Anzahl Typ 2</translation>
    </message>
    <message>
        <source>Large Count</source>
        <translation>Anzahl Groß</translation>
    </message>
    <message>
        <source>Middle Count</source>
        <translation>Anzahl Mittel</translation>
    </message>
    <message>
        <source>Small Count</source>
        <translation>Anzahl Klein</translation>
    </message>
    <message>
        <source>%1 - Numbers Trendline</source>
        <translation>%1 - Trend: Zahlen</translation>
    </message>
    <message>
        <source>%1 - Sum Trendline</source>
        <translation>%1 - Trend: Summe</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>%1 - Average Trendline</source>
        <translation>%1 - Trend: Durchschnitt</translation>
    </message>
    <message>
        <source>%1 - Max. Span Trendline</source>
        <translation>%1 - Trend: Max. Spanne</translation>
    </message>
    <message>
        <source>%1 - Serial Number Trendline</source>
        <translation>%1 - Trend: Nachbarzahlen</translation>
    </message>
    <message>
        <source>Pink: Serial Num Count</source>
        <translation>Rosa: Nachbarzahlen</translation>
    </message>
    <message>
        <source>Green: Serial Num Group</source>
        <translation>Grün: Nachbargruppen</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>Nachbarzahlen</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Nachbargruppen</translation>
    </message>
    <message>
        <source>%1 - Same Units Number Trendlines</source>
        <translation>%1 - Trends: Gleiche Endziffern</translation>
    </message>
    <message>
        <source>Purple: Same Units Count</source>
        <translation>Lila: Gleiche Endziffern</translation>
    </message>
    <message>
        <source>Orange: Same Units Group</source>
        <translation>Orange: Endziffergruppen</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>Gleiche Endziffern</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Endziffergruppen</translation>
    </message>
    <message>
        <source>%1 - Sum Units Trendline</source>
        <translation>%1 - Trend: Endziffer Summe</translation>
    </message>
    <message>
        <source>%1 - AC Value Trendline</source>
        <translation>%1 - Trend: AC-Wert</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>AC-Wert</translation>
    </message>
    <message>
        <source>%1 - Odd Count Trendline</source>
        <translation>%1 - Trend: Ungerade</translation>
    </message>
    <message>
        <source>%1 - Big Count Trendline</source>
        <translation>%1 - Trend: Große Zahlen</translation>
    </message>
    <message>
        <source>%1 - Prime Count Trendline</source>
        <translation>%1 - Trend: Primzahlen</translation>
    </message>
    <message>
        <source>%1 - 012 Type Count Trendline</source>
        <translation>%1 - Trend: Anzahl 012-Typ</translation>
    </message>
    <message>
        <source>Red: 0 Type Count</source>
        <translation>Rot: Anzahl Typ 0</translation>
    </message>
    <message>
        <source>Blue: 1 Type Count</source>
        <translation>Blau: Anzahl Typ 1</translation>
    </message>
    <message>
        <source>Green: 2 Type Count</source>
        <translation>Grün: Anzahl Typ 2</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Count Trendline</source>
        <translation>%1 - Trend: Anzahl Klein/Mittel/Groß</translation>
    </message>
    <message>
        <source>Red: Large Count</source>
        <translation>Rot: Anzahl Groß</translation>
    </message>
    <message>
        <source>Blue: Middle Count</source>
        <translation>Blau: Anzahl Mittel</translation>
    </message>
    <message>
        <source>Green: Small Count</source>
        <translation>Grün: Anzahl Klein</translation>
    </message>
    <message>
        <source>%1 - Adjacent Span Count Trendline</source>
        <translation>%1 - Trend: Anzahl Abstände</translation>
    </message>
    <message>
        <source>%1 - Max. Adjacent Span Trendline</source>
        <translation>%1 - Trend: Max. Abstand</translation>
    </message>
    <message>
        <source>%1 - Min. Adjacent Span Trendline</source>
        <translation>%1 - Trend: Min. Abstand</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[3] Trendline</source>
        <translation>%1 - Trend: Restsumme[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3]</source>
        <translation>Restsumme[3]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[4] Trendline</source>
        <translation>%1 - Trend: Restsumme[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4]</source>
        <translation>Restsumme[4]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[5] Trendline</source>
        <translation>%1 - Trend: Restsumme[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5]</source>
        <translation>Restsumme[5]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[6] Trendline</source>
        <translation>%1 - Trend: Restsumme[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6]</source>
        <translation>Restsumme[6]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[10] Trendline</source>
        <translation>%1 - Trend: Restsumme[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10]</source>
        <translation>Restsumme[10]</translation>
    </message>
    <message>
        <source>Sum of Numbers</source>
        <translation>Summe der Zahlen</translation>
    </message>
    <message>
        <source>Same Units Num</source>
        <translation>Gleiche Endziffern</translation>
    </message>
    <message>
        <source>Small/Middle/Large</source>
        <translation>Klein/Mittel/Groß</translation>
    </message>
    <message>
        <source>Max. Adjacent  Span</source>
        <translation>Max. Abstand</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Basisanalyse</translation>
    </message>
    <message>
        <source>Big/Small</source>
        <translation>Groß/Klein</translation>
    </message>
    <message>
        <source>Odd/Even</source>
        <translation>Ungerade/Gerade</translation>
    </message>
    <message>
        <source>Adjacent Span</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Sum of Remainder[N]</source>
        <translation>Restsumme[N]</translation>
    </message>
    <message>
        <source>Num Units</source>
        <translation>Endziffern</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Triples</source>
        <translation>Drillinge</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Begleiter</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Zweite Trommel</translation>
    </message>
    <message>
        <source>Second Drum Pairs</source>
        <translation>Paare zweite Trommel</translation>
    </message>
    <message>
        <source>Tier</source>
        <translation>Gewinnklasse</translation>
    </message>
    <message>
        <source>Ways</source>
        <translation>Möglichkeiten</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 zu</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Expected value</source>
        <translation>Erwartungswert</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Ziehg.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Gezogen</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Balance after each draw</source>
        <translation>Saldo nach jeder Ziehung</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Filteroption</translation>
    </message>
    <message>
        <source>Draws Removed</source>
        <translation>Entfernte Ziehungen</translation>
    </message>
    <message>
        <source>Combinations Removed</source>
        <translation>Entfernte Kombinationen</translation>
    </message>
</context>
<context>
    <name>Backtest</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>All options: kept</source>
        <translation>Alle Optionen: behalten</translation>
    </message>
    <message>
        <source>Kept draws / chance</source>
        <translation>Behaltene Ziehungen / Zufall</translation>
    </message>
</context>
<context>
    <name>BundledHelp</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CatalogueEntry</name>
    <message>
        <source>The short name %1 is not 1 to %2 letters, digits and underscores starting with a letter.</source>
        <translation>Das Kürzel %1 besteht nicht aus 1 bis %2 Buchstaben, Ziffern und Unterstrichen, beginnend mit einem Buchstaben.</translation>
    </message>
    <message>
        <source>The short name %1 starts as the names of the program&apos;s own tables do (kw_, sqlite_).</source>
        <translation>Das Kürzel %1 beginnt wie die Namen der programmeigenen Tabellen (kw_, sqlite_).</translation>
    </message>
    <message>
        <source>The short name %1 is taken: %2 has it.</source>
        <translation>Das Kürzel %1 ist vergeben: %2 hat es.</translation>
    </message>
    <message>
        <source>The game has no name.</source>
        <translation>Das Spiel hat keinen Namen.</translation>
    </message>
    <message>
        <source>The name %1 is taken: %2 has it.</source>
        <translation>Der Name %1 ist vergeben: %2 hat ihn.</translation>
    </message>
    <message>
        <source>No game can have this shape: %1.</source>
        <translation>Kein Spiel kann diese Form haben: %1.</translation>
    </message>
</context>
<context>
    <name>CountWord</name>
    <message>
        <source>no</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eine</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
</context>
<context>
    <name>DrawCheck</name>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3; and %4 more</source>
        <translation>%1: %2 gespeicherte Ziehungen sind beschädigt und werden ausgelassen: %3; und %4 weitere</translation>
    </message>
    <message>
        <source>%1: %2 stored draw is damaged and left out: %3</source>
        <translation>%1: %2 gespeicherte Ziehung ist beschädigt und wird ausgelassen: %3</translation>
    </message>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3</source>
        <translation>%1: %2 gespeicherte Ziehungen sind beschädigt und werden ausgelassen: %3</translation>
    </message>
</context>
<context>
    <name>DrawGap</name>
    <message>
        <source>No draws between %1 and %2: about %3 is missing. Import a file that holds them to fill the gap.</source>
        <translation>Keine Ziehungen zwischen %1 und %2: Es fehlt etwa %3 Ziehung. Importieren Sie eine Datei, die sie enthält, um die Lücke zu schließen.</translation>
    </message>
    <message>
        <source>No draws between %1 and %2: about %3 are missing. Import a file that holds them to fill the gap.</source>
        <translation>Keine Ziehungen zwischen %1 und %2: Es fehlen etwa %3 Ziehungen. Importieren Sie eine Datei, die sie enthält, um die Lücke zu schließen.</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>1 draw</source>
        <translation>1 Ziehung</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 Ziehungen</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported.</source>
        <translation>%1: %2; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Imported %1 into %2; skipped %3 already stored.</source>
        <translation>%1 in %2 importiert; %3 bereits gespeichert und übersprungen.</translation>
    </message>
    <message>
        <source>Imported %1 into %2.</source>
        <translation>%1 in %2 importiert.</translation>
    </message>
    <message>
        <source>Import Draws</source>
        <translation>Ziehungen importieren</translation>
    </message>
    <message>
        <source>Draw files (*.csv);;All files (*)</source>
        <translation>Ziehungsdateien (*.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>No program on this computer opens %1. Open it in a web browser or mail program by hand.</source>
        <translation>Kein Programm auf diesem Computer öffnet %1. Öffnen Sie es von Hand in einem Webbrowser oder E-Mail-Programm.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>A file already exists there. 
Do you really want to replace it?  </source>
        <translation>Dort gibt es bereits eine Datei. 
Möchten Sie sie wirklich ersetzen?  </translation>
    </message>
</context>
<context>
    <name>FilterRows</name>
    <message>
        <source>Odd Count</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Auswahl: Ungerade</translation>
    </message>
    <message>
        <source>How many of the six numbers are odd (0 to 6).</source>
        <translation>Wie viele der sechs Zahlen ungerade sind (0 bis 6).</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>Große Zahlen</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Auswahl: Große Zahlen</translation>
    </message>
    <message>
        <source>How many of the six numbers are big: in the upper half of the game&apos;s numbers (25 to 49 in a game of 49).</source>
        <translation>Wie viele der sechs Zahlen groß sind: in der oberen Hälfte der Zahlen des Spiels (25 bis 49 in einem Spiel mit 49).</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>Primzahlen</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Auswahl: Primzahlen</translation>
    </message>
    <message>
        <source>How many of the six numbers are primes, 1 counted as one (1, 2, 3, 5, 7, 11, 13 ...).</source>
        <translation>Wie viele der sechs Zahlen Primzahlen sind, die 1 mitgezählt (1, 2, 3, 5, 7, 11, 13 ...).</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Max. Zahl</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Auswahl: Max. Zahl</translation>
    </message>
    <message>
        <source>The largest of the six numbers.</source>
        <translation>Die größte der sechs Zahlen.</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Min. Zahl</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Auswahl: Min. Zahl</translation>
    </message>
    <message>
        <source>The smallest of the six numbers.</source>
        <translation>Die kleinste der sechs Zahlen.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Auswahl: Summe</translation>
    </message>
    <message>
        <source>The sum of the six numbers: 120-180 keeps the sums from 120 to 180.</source>
        <translation>Die Summe der sechs Zahlen: 120-180 behält die Summen von 120 bis 180.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Auswahl: Durchschnitt</translation>
    </message>
    <message>
        <source>The average of the six numbers, rounded to a whole number.</source>
        <translation>Der Durchschnitt der sechs Zahlen, auf eine ganze Zahl gerundet.</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Max. Spanne</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Auswahl: Max. Spanne</translation>
    </message>
    <message>
        <source>The largest of the six numbers less the smallest.</source>
        <translation>Die größte der sechs Zahlen minus die kleinste.</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>Nachbarzahlen</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Auswahl: Nachbarzahlen</translation>
    </message>
    <message>
        <source>How many of the six numbers have a neighbour one apart among them: 5 6 7 and 20 21 give 5.</source>
        <translation>Wie viele der sechs Zahlen unter ihnen einen Nachbarn im Abstand 1 haben: 5 6 7 und 20 21 ergeben 5.</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>Gl. Endziffern</translation>
    </message>
    <message>
        <source>Same Units Count Option</source>
        <translation>Auswahl: Gleiche Endziffern</translation>
    </message>
    <message>
        <source>How many of the six numbers share their last digit with another of them: 3 13 23 give 3.</source>
        <translation>Wie viele der sechs Zahlen ihre Endziffer mit einer anderen von ihnen teilen: 3 13 23 ergeben 3.</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Nachbargruppen</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Auswahl: Nachbargruppen</translation>
    </message>
    <message>
        <source>How many runs of consecutive numbers the six hold: 5 6 7 and 20 21 are 2 runs.</source>
        <translation>Wie viele Folgen aufeinanderfolgender Zahlen die sechs enthalten: 5 6 7 und 20 21 sind 2 Folgen.</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Endziffergruppen</translation>
    </message>
    <message>
        <source>Same Units Group Count Option</source>
        <translation>Auswahl: Endziffergruppen</translation>
    </message>
    <message>
        <source>How many last digits are shared by two or more of the six numbers: 3 13 and 7 27 give 2.</source>
        <translation>Wie viele Endziffern zwei oder mehr der sechs Zahlen gemeinsam haben: 3 13 und 7 27 ergeben 2.</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>AC-Wert</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Auswahl: AC-Wert</translation>
    </message>
    <message>
        <source>Arithmetic complexity: how many different differences the 15 pairs of the six numbers have, less 5 (0 to 10).</source>
        <translation>Arithmetische Komplexität: wie viele verschiedene Differenzen die 15 Paare der sechs Zahlen haben, minus 5 (0 bis 10).</translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Max. Abstand</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Auswahl: Max. Abstand</translation>
    </message>
    <message>
        <source>The largest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>Der größte Abstand zwischen zwei benachbarten Zahlen, die sechs aufsteigend geordnet.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Min. Abstand</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Auswahl: Min. Abstand</translation>
    </message>
    <message>
        <source>The smallest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>Der kleinste Abstand zwischen zwei benachbarten Zahlen, die sechs aufsteigend geordnet.</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>Anzahl Abstände</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Auswahl: Anzahl Abstände</translation>
    </message>
    <message>
        <source>How many different gaps the five pairs of numbers next to each other have (1 to 5).</source>
        <translation>Wie viele verschiedene Abstände die fünf Paare benachbarter Zahlen haben (1 bis 5).</translation>
    </message>
    <message>
        <source>0/012 Count</source>
        <translation>Anzahl Typ 0</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Auswahl: Anzahl Typ 0</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 0 when divided by 3: 3, 6, 9 ...</source>
        <translation>Wie viele der sechs Zahlen bei Teilung durch 3 den Rest 0 lassen: 3, 6, 9 ...</translation>
    </message>
    <message>
        <source>1/012 Count</source>
        <translation>Anzahl Typ 1</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Auswahl: Anzahl Typ 1</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 1 when divided by 3: 1, 4, 7 ...</source>
        <translation>Wie viele der sechs Zahlen bei Teilung durch 3 den Rest 1 lassen: 1, 4, 7 ...</translation>
    </message>
    <message>
        <source>2/012 Count</source>
        <translation>Anzahl Typ 2</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Auswahl: Anzahl Typ 2</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 2 when divided by 3: 2, 5, 8 ...</source>
        <translation>Wie viele der sechs Zahlen bei Teilung durch 3 den Rest 2 lassen: 2, 5, 8 ...</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Summe R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Auswahl: Restsumme[3]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 3.</source>
        <translation>Die Summe der Reste, die jede der sechs Zahlen bei Teilung durch 3 lässt.</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Summe R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Auswahl: Restsumme[4]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 4.</source>
        <translation>Die Summe der Reste, die jede der sechs Zahlen bei Teilung durch 4 lässt.</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Summe R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Auswahl: Restsumme[5]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 5.</source>
        <translation>Die Summe der Reste, die jede der sechs Zahlen bei Teilung durch 5 lässt.</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Summe R[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Auswahl: Restsumme[6]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 6.</source>
        <translation>Die Summe der Reste, die jede der sechs Zahlen bei Teilung durch 6 lässt.</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Summe R[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Auswahl: Restsumme[10]</translation>
    </message>
    <message>
        <source>The sum of the last digits of the six numbers.</source>
        <translation>Die Summe der Endziffern der sechs Zahlen.</translation>
    </message>
    <message>
        <source>L/SML Count</source>
        <translation>Anzahl Groß</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Auswahl: Anzahl Groß (KMG)</translation>
    </message>
    <message>
        <source>How many of the six numbers are large: in the top third of the game&apos;s numbers (34 to 49 in a game of 49).</source>
        <translation>Wie viele der sechs Zahlen groß sind: im oberen Drittel der Zahlen des Spiels (34 bis 49 in einem Spiel mit 49).</translation>
    </message>
    <message>
        <source>M/SML Count</source>
        <translation>Anzahl Mittel</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Auswahl: Anzahl Mittel (KMG)</translation>
    </message>
    <message>
        <source>How many of the six numbers are middle: in the middle third of the game&apos;s numbers (17 to 33 in a game of 49).</source>
        <translation>Wie viele der sechs Zahlen mittel sind: im mittleren Drittel der Zahlen des Spiels (17 bis 33 in einem Spiel mit 49).</translation>
    </message>
    <message>
        <source>S/SML Count</source>
        <translation>Anzahl Klein</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Auswahl: Anzahl Klein (KMG)</translation>
    </message>
    <message>
        <source>How many of the six numbers are small: in the bottom third of the game&apos;s numbers (1 to 16 in a game of 49).</source>
        <translation>Wie viele der sechs Zahlen klein sind: im unteren Drittel der Zahlen des Spiels (1 bis 16 in einem Spiel mit 49).</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Endziffer Summe</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Auswahl: Endziffer Summe</translation>
    </message>
    <message>
        <source>The last digit of the sum of the six numbers.</source>
        <translation>Die Endziffer der Summe der sechs Zahlen.</translation>
    </message>
    <message>
        <source>Adv Numbers</source>
        <translation>Zahlengruppen</translation>
    </message>
    <message>
        <source>Advanced Numbers Option</source>
        <translation>Auswahl: Zahlengruppen</translation>
    </message>
    <message>
        <source>Groups of numbers you choose, each with how many of them a combination must hold: 03,11,25|2-3 asks for two or three of 3, 11 and 25.</source>
        <translation>Gruppen von Zahlen Ihrer Wahl, jede damit, wie viele davon eine Kombination enthalten muss: 03,11,25|2-3 verlangt zwei oder drei von 3, 11 und 25.</translation>
    </message>
    <message>
        <source>Delete Past Num(=6)</source>
        <translation>Frühere Ziehung(=6)</translation>
    </message>
    <message>
        <source>Removes the combinations that are one of the latest draws (as many as Latest says).</source>
        <translation>Entfernt die Kombinationen, die einer der letzten Ziehungen gleichen (so viele, wie Letzte angibt).</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=5)</source>
        <translation>Frühere Ziehung(&gt;=5)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 5 or more numbers with one of the latest draws.</source>
        <translation>Entfernt die Kombinationen, die 5 oder mehr Zahlen mit einer der letzten Ziehungen gemeinsam haben.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=4)</source>
        <translation>Frühere Ziehung(&gt;=4)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 4 or more numbers with one of the latest draws.</source>
        <translation>Entfernt die Kombinationen, die 4 oder mehr Zahlen mit einer der letzten Ziehungen gemeinsam haben.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=3)</source>
        <translation>Frühere Ziehung(&gt;=3)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 3 or more numbers with one of the latest draws.</source>
        <translation>Entfernt die Kombinationen, die 3 oder mehr Zahlen mit einer der letzten Ziehungen gemeinsam haben.</translation>
    </message>
    <message>
        <source>Number Units</source>
        <translation>Endziffern</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Auswahl: Endziffern</translation>
    </message>
    <message>
        <source>Last digits: for a set of digits, how many different ones of them the last digits of the six numbers may show. 1,3,5|0 keeps the combinations without a number ending in 1, 3 or 5.</source>
        <translation>Endziffern: für eine Menge von Ziffern, wie viele verschiedene davon die Endziffern der sechs Zahlen zeigen dürfen. 1,3,5|0 behält die Kombinationen ohne eine Zahl, die auf 1, 3 oder 5 endet.</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Zweite Trommel</translation>
    </message>
    <message>
        <source>Second Drum Option</source>
        <translation>Auswahl: Zweite Trommel</translation>
    </message>
    <message>
        <source>The second drum&apos;s numbers a ticket may hold: a ticket stays when all its numbers of the second drum are in the list.</source>
        <translation>Die Zahlen der zweiten Trommel, die ein Tipp enthalten darf: Ein Tipp bleibt, wenn alle seine Zahlen der zweiten Trommel in der Liste stehen.</translation>
    </message>
    <message>
        <source>Delete Past Num(=%1)</source>
        <translation>Frühere Ziehung(=%1)</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=%1)</source>
        <translation>Frühere Ziehung(&gt;=%1)</translation>
    </message>
    <message>
        <source>Removes the combinations that share %1 or more numbers with one of the latest draws.</source>
        <translation>Entfernt die Kombinationen, die %1 oder mehr Zahlen mit einer der letzten Ziehungen gemeinsam haben.</translation>
    </message>
</context>
<context>
    <name>Filtration</name>
    <message>
        <source>The result is empty: make combinations with Select &gt;&gt; first.</source>
        <translation>Das Ergebnis ist leer: Erzeugen Sie zuerst Kombinationen mit Auswählen &gt;&gt;.</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the first step. Please select numbers before you filter. </source>
        <translation>Sie haben den ersten Schritt nicht abgeschlossen. Bitte wählen Sie Zahlen aus, bevor Sie filtern. </translation>
    </message>
</context>
<context>
    <name>GameHistories</name>
    <message>
        <source>No draws yet: import or update</source>
        <translation>Noch keine Ziehungen: importieren oder aktualisieren</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>Kestrelwing is already open on this folder (process %1):
%2

Use that window, or close it before you start the program on this folder again.</source>
        <translation>Kestrelwing ist in diesem Ordner bereits geöffnet (Prozess %1):
%2

Verwenden Sie dieses Fenster, oder schließen Sie es, bevor Sie das Programm in diesem Ordner erneut starten.</translation>
    </message>
    <message>
        <source>Kestrelwing is already open on this folder:
%1

Use that window, or close it before you start the program on this folder again.</source>
        <translation>Kestrelwing ist in diesem Ordner bereits geöffnet:
%1

Verwenden Sie dieses Fenster, oder schließen Sie es, bevor Sie das Programm in diesem Ordner erneut starten.</translation>
    </message>
</context>
<context>
    <name>LotterySet</name>
    <message>
        <source>No game is loaded.</source>
        <translation>Es ist kein Spiel geladen.</translation>
    </message>
    <message>
        <source>The game %1 is no longer in the game catalogue of %2.</source>
        <translation>Das Spiel %1 steht nicht mehr im Spielkatalog von %2.</translation>
    </message>
    <message>
        <source>%1 has draws, so it keeps its shape: a game that draws another shape is a new game, to be added beside it.</source>
        <translation>%1 hat Ziehungen und behält daher seine Form: Ein Spiel, das in anderer Form zieht, ist ein neues Spiel und wird daneben angelegt.</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>Options (&amp;O)...</source>
        <translation>Einstellungen (&amp;E)...</translation>
    </message>
    <message>
        <source>My Lottery(&amp;M)</source>
        <translation>Meine Lotterie(&amp;M)</translation>
    </message>
    <message>
        <source>Analysis(&amp;A)</source>
        <translation>Analyse(&amp;A)</translation>
    </message>
    <message>
        <source>Filtration(&amp;F)</source>
        <translation>Filter(&amp;F)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Extras(&amp;X)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Hilfe(&amp;H)</translation>
    </message>
    <message>
        <source>Lottery Set (&amp;L)</source>
        <translation>Lotterie wählen (&amp;L)</translation>
    </message>
    <message>
        <source>Edit Winning Number (&amp;N)</source>
        <translation>Gewinnzahlen bearbeiten (&amp;G)</translation>
    </message>
    <message>
        <source>Import Draws (&amp;I)...</source>
        <translation>Ziehungen importieren (&amp;I)...</translation>
    </message>
    <message>
        <source>Import Official Results File (&amp;O)...</source>
        <translation>Offizielle Ergebnisdatei importieren (&amp;O)...</translation>
    </message>
    <message>
        <source>Save (&amp;S)</source>
        <translation>Speichern (&amp;S)</translation>
    </message>
    <message>
        <source>Print Current View (&amp;N)</source>
        <translation>Aktuelle Ansicht drucken (&amp;A)</translation>
    </message>
    <message>
        <source>Print All (&amp;A)</source>
        <translation>Alles drucken (&amp;L)</translation>
    </message>
    <message>
        <source>Exit (&amp;E)</source>
        <translation>Beenden (&amp;B)</translation>
    </message>
    <message>
        <source>Base Analysis (&amp;B)</source>
        <translation>Basisanalyse (&amp;B)</translation>
    </message>
    <message>
        <source>Advanced Analysis (&amp;A)</source>
        <translation>Erweiterte Analyse (&amp;E)</translation>
    </message>
    <message>
        <source>Statistical Analysis (&amp;S)</source>
        <translation>Statistische Analyse (&amp;S)</translation>
    </message>
    <message>
        <source>Trendline Analysis (&amp;T)</source>
        <translation>Trendanalyse (&amp;T)</translation>
    </message>
    <message>
        <source>Frequency Analysis (&amp;F)</source>
        <translation>Häufigkeitsanalyse (&amp;H)</translation>
    </message>
    <message>
        <source>Filtration (&amp;F)</source>
        <translation>Filter (&amp;F)</translation>
    </message>
    <message>
        <source>Data Download (&amp;D)</source>
        <translation>Daten-Download (&amp;D)</translation>
    </message>
    <message>
        <source>Update from Official Results (&amp;U)...</source>
        <translation>Offizielle Ergebnisse abrufen (&amp;O)...</translation>
    </message>
    <message>
        <source>My Tickets</source>
        <translation>Meine Tipps</translation>
    </message>
    <message>
        <source>Odds...</source>
        <translation>Gewinnchancen...</translation>
    </message>
    <message>
        <source>Help (&amp;H)</source>
        <translation>Hilfe (&amp;H)</translation>
    </message>
    <message>
        <source>Our Web (&amp;W)</source>
        <translation>Unsere Website (&amp;W)</translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation>Info (&amp;I)</translation>
    </message>
    <message>
        <source>Print (&amp;P)</source>
        <translation>Drucken (&amp;D)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Lotterie</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Lotterie wählen</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Basisanalyse</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Advanced Analysis</source>
        <translation>Erweiterte Analyse</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistical Analysis</source>
        <translation>Statistische Analyse</translation>
    </message>
    <message>
        <source>Trendline</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Trendline Analysis</source>
        <translation>Trendanalyse</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Frequency Analysis</source>
        <translation>Häufigkeitsanalyse</translation>
    </message>
    <message>
        <source>Filtration</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>One ticket of %1 on one draw.</source>
        <translation>Ein Tipp von %1 in einer Ziehung.</translation>
    </message>
    <message>
        <source>The %1 tickets of %2 played together on one draw of %3: a tier&apos;s probability is the tickets expected in it, and that of Any prize the chance that at least one of them wins.</source>
        <translation>Die %1 Tipps von %2, zusammen in einer Ziehung von %3 gespielt: Die Wahrscheinlichkeit einer Gewinnklasse ist die Zahl der darin erwarteten Tipps, die von Irgendein Gewinn die Chance, dass mindestens einer von ihnen gewinnt.</translation>
    </message>
    <message>
        <source>No ticket price is set (My Tickets, Price and Prizes), so the return is not known.</source>
        <translation>Es ist kein Preis je Tipp gesetzt (Meine Tipps, Preis und Gewinne), daher ist der Rückfluss unbekannt.</translation>
    </message>
    <message>
        <source>The ticket costs %1 and wins %2 on average.</source>
        <translation>Der Tipp kostet %1 und gewinnt im Durchschnitt %2.</translation>
    </message>
    <message>
        <source>The tickets cost %1 and win %2 on average.</source>
        <translation>Die Tipps kosten %1 und gewinnen im Durchschnitt %2.</translation>
    </message>
    <message>
        <source>A tier without a prize counts 0.</source>
        <translation>Eine Gewinnklasse ohne Gewinn zählt 0.</translation>
    </message>
    <message>
        <source>Any prize</source>
        <translation>Irgendein Gewinn</translation>
    </message>
    <message>
        <source>Return per unit staked</source>
        <translation>Rückfluss je Einsatz</translation>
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
        <translation>UK National Lottery, Ziehungsverlauf (*.csv)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena results (*.json)</source>
        <translation>CAIXA Mega-Sena, Ergebnisse (*.json)</translation>
    </message>
    <message>
        <source>Tattslotto results (*.csv)</source>
        <translation>Tattslotto, Ergebnisse (*.csv)</translation>
    </message>
    <message>
        <source>lotto.pl results (*.json)</source>
        <translation>lotto.pl, Ergebnisse (*.json)</translation>
    </message>
    <message>
        <source>Lotto Texas winning numbers (*.csv)</source>
        <translation>Lotto Texas, Gewinnzahlen (*.csv)</translation>
    </message>
    <message>
        <source>dhlottery Lotto 6/45 results (*.json)</source>
        <translation>dhlottery Lotto 6/45, Ergebnisse (*.json)</translation>
    </message>
    <message>
        <source>New York State Powerball or Mega Millions winning numbers (*.csv)</source>
        <translation>New York State, Gewinnzahlen von Powerball oder Mega Millions (*.csv)</translation>
    </message>
    <message>
        <source>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</source>
        <translation>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>FDJ EuroMillions results (euromillions_*.csv euromillions_*.zip *.csv *.zip)</source>
        <translation>FDJ EuroMillions, Ergebnisse (euromillions_*.csv euromillions_*.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena workbook (Mega-Sena.xlsx *.xlsx)</source>
        <translation>CAIXA Mega-Sena, Arbeitsmappe (Mega-Sena.xlsx *.xlsx)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena old results page (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</source>
        <translation>CAIXA Mega-Sena, alte Ergebnisseite (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</translation>
    </message>
</context>
<context>
    <name>OfficialImport</name>
    <message>
        <source>Results files, format told by the content (%1)</source>
        <translation>Ergebnisdateien, Format nach Inhalt erkannt (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>All files, format told by the content (*)</source>
        <translation>Alle Dateien, Format nach Inhalt erkannt (*)</translation>
    </message>
    <message>
        <source>Import Official Results File</source>
        <translation>Offizielle Ergebnisdatei importieren</translation>
    </message>
</context>
<context>
    <name>OfficialUpdate</name>
    <message>
        <source>%1; nothing was stored</source>
        <translation>%1; es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>This is a %1 file. Switch to %2 to import it.</source>
        <translation>Dies ist eine Datei im Format %1. Wechseln Sie zu %2, um sie zu importieren.</translation>
    </message>
    <message>
        <source>This is a %1 file, and no game of the catalogue takes its results.</source>
        <translation>Dies ist eine Datei im Format %1, und kein Spiel des Katalogs übernimmt ihre Ergebnisse.</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>added 1 draw</source>
        <translation>1 Ziehung hinzugefügt</translation>
    </message>
    <message>
        <source>added %1 draws</source>
        <translation>%1 Ziehungen hinzugefügt</translation>
    </message>
    <message>
        <source>the file is a web page, not results: save the results file the operator&apos;s page offers, not the page</source>
        <translation>die Datei ist eine Webseite, keine Ergebnisse: Speichern Sie die Ergebnisdatei, die die Seite des Betreibers anbietet, nicht die Seite</translation>
    </message>
    <message>
        <source>the file is in none of the results formats (%1)</source>
        <translation>die Datei hat keines der Ergebnisformate (%1)</translation>
    </message>
    <message>
        <source>not asked: the update was stopped</source>
        <translation>nicht abgefragt: Die Aktualisierung wurde gestoppt</translation>
    </message>
</context>
<context>
    <name>OptionFiles</name>
    <message>
        <source>This filter file is for a game of %1; the current game is %2.</source>
        <translation>Diese Filterdatei ist für ein Spiel mit %1; das aktuelle Spiel ist %2.</translation>
    </message>
    <message>
        <source>This file names no game on its second line: it is no selection or filter file of this program.</source>
        <translation>Diese Datei nennt in ihrer zweiten Zeile kein Spiel: Sie ist keine Auswahl- oder Filterdatei dieses Programms.</translation>
    </message>
    <message>
        <source>This file was saved for a game of numbers 1..%1, and the current game draws from 1..%2: open a file saved for this game.</source>
        <translation>Diese Datei wurde für ein Spiel mit den Zahlen 1..%1 gespeichert, und das aktuelle Spiel zieht aus 1..%2: Öffnen Sie eine für dieses Spiel gespeicherte Datei.</translation>
    </message>
</context>
<context>
    <name>PanelOutput</name>
    <message>
        <source>Save Base Analysis</source>
        <translation>Basisanalyse speichern</translation>
    </message>
    <message>
        <source>Save Statistical Analysis</source>
        <translation>Statistische Analyse speichern</translation>
    </message>
    <message>
        <source>Save Trendline Analysis</source>
        <translation>Trendanalyse speichern</translation>
    </message>
    <message>
        <source>Save Frequency Analysis</source>
        <translation>Häufigkeitsanalyse speichern</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Filterergebnis speichern</translation>
    </message>
    <message>
        <source>Save Advanced Analysis</source>
        <translation>Erweiterte Analyse speichern</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Der Bericht konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <source>Serial</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Zahlen</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>The count of selected numbers shouldn&apos;t be less than %1. </source>
        <translation>Es sollten nicht weniger als %1 Zahlen ausgewählt sein. </translation>
    </message>
    <message>
        <source>Please select %1-%2 numbers when using a wheel.</source>
        <translation>Bitte wählen Sie für ein System %1-%2 Zahlen.</translation>
    </message>
    <message>
        <source>The count of selected numbers of the second drum shouldn&apos;t be less than %1.</source>
        <translation>Von der zweiten Trommel sollten nicht weniger als %1 Zahlen ausgewählt sein.</translation>
    </message>
    <message>
        <source>The result holds fewer combinations than the number of random draws asked for.</source>
        <translation>Das Ergebnis enthält weniger Kombinationen als die verlangte Zahl der Zufallstipps.</translation>
    </message>
    <message>
        <source>The golden-number condition is not valid.</source>
        <translation>Die Bedingung der Goldzahlen ist ungültig.</translation>
    </message>
    <message>
        <source>Golden Num has no group of golden numbers yet. Press Set beside it to choose them, or choose All for every combination of the pool.</source>
        <translation>Goldzahlen hat noch keine Gruppe von Goldzahlen. Drücken Sie daneben Wahl, um sie zu wählen, oder wählen Sie Alle für jede Kombination des Pools.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Goldzahlen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Zufallstipps</translation>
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
        <translation>%1 für %2 ab %3 eingetragen</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>tickets</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>1 draw</source>
        <translation>1 Ziehung</translation>
    </message>
    <message>
        <source>%1 draws</source>
        <translation>%1 Ziehungen</translation>
    </message>
</context>
<context>
    <name>Tickets</name>
    <message>
        <source>%1+B%2</source>
        <translation>%1+Z%2</translation>
    </message>
    <message>
        <source>%1+%2B%3</source>
        <translation>%1+%2Z%3</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1 Richtiger</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 Richtige</translation>
    </message>
    <message>
        <source>%1 or %2 number</source>
        <translation>%1 oder %2 Richtiger</translation>
    </message>
    <message>
        <source>%1 or %2 numbers</source>
        <translation>%1 oder %2 Richtige</translation>
    </message>
    <message>
        <source>%1 to %2 numbers</source>
        <translation>%1 bis %2 Richtige</translation>
    </message>
    <message>
        <source>%1 + bonus</source>
        <translation>%1 + Zusatzzahl</translation>
    </message>
    <message>
        <source>%1 + %2 bonus numbers</source>
        <translation>%1 + %2 Zusatzzahlen</translation>
    </message>
    <message>
        <source>%1, none of the second drum</source>
        <translation>%1, keine der zweiten Trommel</translation>
    </message>
    <message>
        <source>%1 + %2 of the second drum</source>
        <translation>%1 + %2 der zweiten Trommel</translation>
    </message>
    <message>
        <source>%1 holds more than %2 tickets, the most a set may hold; no ticket was recorded.</source>
        <translation>%1 enthält mehr als %2 Tipps, die höchste Zahl, die ein Satz enthalten darf; es wurde kein Tipp eingetragen.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 holds no ticket.</source>
        <translation>%1 enthält keinen Tipp.</translation>
    </message>
    <message>
        <source>There is no ticket to record.</source>
        <translation>Es gibt keinen Tipp zum Eintragen.</translation>
    </message>
    <message>
        <source>The draw date &quot;%1&quot; is not a date written yyyy-mm-dd.</source>
        <translation>Das Ziehungsdatum „%1“ ist kein Datum der Form JJJJ-MM-TT.</translation>
    </message>
    <message>
        <source>Tickets are played for 1 to %1 draws, not %2.</source>
        <translation>Tipps werden für 1 bis %1 Ziehungen gespielt, nicht %2.</translation>
    </message>
    <message>
        <source>A set of tickets holds at most %1 tickets, not %2; no ticket was recorded.</source>
        <translation>Ein Satz Tipps enthält höchstens %1 Tipps, nicht %2; es wurde kein Tipp eingetragen.</translation>
    </message>
    <message>
        <source>result file</source>
        <translation>Ergebnisdatei</translation>
    </message>
    <message>
        <source>Filtration result</source>
        <translation>Filterergebnis</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>eingetippt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Balance of My Tickets</source>
        <translation>Saldo von Meine Tipps</translation>
    </message>
    <message>
        <source>Balance of My Tickets: %1</source>
        <translation>Saldo von Meine Tipps: %1</translation>
    </message>
    <message>
        <source>6, 5 + bonus, 5, 4 and 3 numbers</source>
        <translation>6, 5 + Zusatzzahl, 5, 4 und 3 Richtige</translation>
    </message>
    <message>
        <source>The draw date %1 lies before the first draw of %2, %3; no ticket was recorded.</source>
        <translation>Das Ziehungsdatum %1 liegt vor der ersten Ziehung von %2, %3; es wurde kein Tipp eingetragen.</translation>
    </message>
    <message>
        <source>These tickets would take the sums of the ticket book of %1 past %2, the most it can count; no ticket was recorded.</source>
        <translation>Diese Tipps würden die Summen des Tippbuchs von %1 über %2 hinaustreiben, das Höchste, was es zählen kann; es wurde kein Tipp eingetragen.</translation>
    </message>
    <message>
        <source>The sums of the ticket book of %1 would go past %2, the most it can count: delete some of its sets, or lower the prizes.</source>
        <translation>Die Summen des Tippbuchs von %1 gingen über %2 hinaus, das Höchste, was es zählen kann: Löschen Sie einige seiner Sätze, oder senken Sie die Gewinne.</translation>
    </message>
    <message>
        <source>The prize tiers of %1 do not fit %2, whose tickets cannot meet them all; nothing was saved.</source>
        <translation>Die Gewinnklassen von %1 passen nicht zu %2, dessen Tipps sie nicht alle erreichen können; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>These prizes would take the sums of the ticket book of %1 past %2, the most it can count; the prizes were not changed.</source>
        <translation>Diese Gewinne würden die Summen des Tippbuchs von %1 über %2 hinaustreiben, das Höchste, was es zählen kann; die Gewinne wurden nicht geändert.</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>das Bild kann nicht kodiert werden</translation>
    </message>
</context>
<context>
    <name>ValueField</name>
    <message>
        <source>%1 takes %2-%3 in this game: %4 is not one of them.</source>
        <translation>%1 nimmt in diesem Spiel die Werte %2-%3 an: %4 gehört nicht dazu.</translation>
    </message>
    <message>
        <source>%1 takes %2-%3 in this game: %4 goes beyond them.</source>
        <translation>%1 nimmt in diesem Spiel die Werte %2-%3 an: %4 liegt darüber hinaus.</translation>
    </message>
    <message>
        <source>%1: write %2, not %3.</source>
        <translation>%1: Schreiben Sie %2, nicht %3.</translation>
    </message>
    <message>
        <source>%1: the range %2 runs backwards; write %3-%4.</source>
        <translation>%1: Der Bereich %2 läuft rückwärts; schreiben Sie %3-%4.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be read. Write values and ranges joined by commas, such as 2,3 or 1,3,5-7.</source>
        <translation>%1: „%2“ kann nicht gelesen werden. Schreiben Sie Werte und Bereiche durch Kommas getrennt, etwa 2,3 oder 1,3,5-7.</translation>
    </message>
</context>
<context>
    <name>WheelType</name>
    <message>
        <source>5 In 6</source>
        <translation>5 bei 6</translation>
    </message>
    <message>
        <source>4 In 6</source>
        <translation>4 bei 6</translation>
    </message>
    <message>
        <source>3 In 6</source>
        <translation>3 bei 6</translation>
    </message>
    <message>
        <source>4 In 5</source>
        <translation>4 bei 5</translation>
    </message>
    <message>
        <source>3 In 5</source>
        <translation>3 bei 5</translation>
    </message>
    <message>
        <source>6 In 7</source>
        <translation>6 bei 7</translation>
    </message>
    <message>
        <source>5 In 7</source>
        <translation>5 bei 7</translation>
    </message>
    <message>
        <source>4 In 7</source>
        <translation>4 bei 7</translation>
    </message>
</context>
<context>
    <name>WinningNumbers</name>
    <message>
        <source>%1 draws numbers of another shape than six of up to 60; its draws are entered in boxes, one for each number.</source>
        <translation>%1 zieht Zahlen in anderer Form als sechs aus bis zu 60; seine Ziehungen werden in Feldern eingegeben, eines für jede Zahl.</translation>
    </message>
</context>
<context>
    <name>kw::app::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>Web :</source>
        <translation>Web :</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <translation>E-Mail :</translation>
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
        <translation>Eine Ergebnisdatei:</translation>
    </message>
    <message>
        <source>Typed numbers:</source>
        <translation>Eingetippte Zahlen:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add Tickets</source>
        <translation>Tipps hinzufügen</translation>
    </message>
    <message>
        <source>The Filtration result on show (%L1 tickets)</source>
        <translation>Das gezeigte Filterergebnis (%L1 Tipps)</translation>
    </message>
    <message>
        <source>The Filtration result on show (none)</source>
        <translation>Das gezeigte Filterergebnis (keines)</translation>
    </message>
    <message>
        <source>The tickets played:</source>
        <translation>Die gespielten Tipps:</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Tipps öffnen</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Ergebnisdateien (*.txt);;Kombinationsdateien (*)</translation>
    </message>
    <message>
        <source>Choose the result file that holds the tickets.</source>
        <translation>Wählen Sie die Ergebnisdatei, die die Tipps enthält.</translation>
    </message>
    <message>
        <source>Type the numbers of a ticket and press Add.</source>
        <translation>Tippen Sie die Zahlen eines Tipps ein und drücken Sie Hinzufügen.</translation>
    </message>
</context>
<context>
    <name>kw::app::AdvancedPanel</name>
    <message>
        <source> Options </source>
        <translation> Optionen </translation>
    </message>
</context>
<context>
    <name>kw::app::BasePanel</name>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
</context>
<context>
    <name>kw::app::CheckRangeDialog</name>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Check the result against the draws</source>
        <translation>Das Ergebnis mit den Ziehungen vergleichen</translation>
    </message>
</context>
<context>
    <name>kw::app::CoverageOptionsDialog</name>
    <message>
        <source>Write the draws that no ticket matches in</source>
        <translation>Die Ziehungen, die kein Tipp in</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws</source>
        <translation>Systemabdeckung gewählter Ziehungen</translation>
    </message>
    <message>
        <source>numbers to a file</source>
        <translation>Zahlen trifft, in eine Datei schreiben</translation>
    </message>
    <message>
        <source>Measure the tickets on show on the draws inside the pool:</source>
        <translation>Die gezeigten Tipps an den Ziehungen innerhalb des Pools messen:</translation>
    </message>
</context>
<context>
    <name>kw::app::DateField</name>
    <message>
        <source>Pick the date from a calendar</source>
        <translation>Datum aus einem Kalender wählen</translation>
    </message>
</context>
<context>
    <name>kw::app::DownloadDialog</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Data download</source>
        <translation>Daten-Download</translation>
    </message>
    <message>
        <source>Data Download</source>
        <translation>Daten-Download</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Wird heruntergeladen ...</translation>
    </message>
    <message>
        <source>Updating the database. Please wait.</source>
        <translation>Die Datenbank wird aktualisiert. Bitte warten.</translation>
    </message>
    <message>
        <source>Can&apos;t connect to the host. Please try later.</source>
        <translation>Keine Verbindung zum Host. Bitte versuchen Sie es später.</translation>
    </message>
    <message>
        <source>No draw was added.</source>
        <translation>Es wurde keine Ziehung hinzugefügt.</translation>
    </message>
    <message>
        <source>The draw before it was added.</source>
        <translation>Die Ziehung davor wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The %L1 draws before it were added.</source>
        <translation>Die %L1 Ziehungen davor wurden hinzugefügt.</translation>
    </message>
    <message>
        <source>The download stopped at %1. %2</source>
        <translation>Der Download hielt bei %1 an. %2</translation>
    </message>
    <message>
        <source>No new draws: the database is up to date.</source>
        <translation>Keine neuen Ziehungen: Die Datenbank ist aktuell.</translation>
    </message>
    <message>
        <source>Added 1 draw: the database is up to date.</source>
        <translation>1 Ziehung hinzugefügt: Die Datenbank ist aktuell.</translation>
    </message>
    <message>
        <source>Added %L1 draws: the database is up to date.</source>
        <translation>%L1 Ziehungen hinzugefügt: Die Datenbank ist aktuell.</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawMaintenance</name>
    <message>
        <source>Imported %1</source>
        <translation>%1 importiert</translation>
    </message>
    <message>
        <source>No new draws</source>
        <translation>Keine neuen Ziehungen</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>%1 hinzugefügt</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawsToPlayFields</name>
    <message>
        <source>The tickets play the first draw dated on or after this date</source>
        <translation>Die Tipps spielen die erste Ziehung an oder nach diesem Datum</translation>
    </message>
    <message>
        <source>How many draws in a row the tickets are played for</source>
        <translation>Für wie viele Ziehungen nacheinander die Tipps gespielt werden</translation>
    </message>
    <message>
        <source>First draw on or after:</source>
        <translation>Erste Ziehung ab:</translation>
    </message>
    <message>
        <source>Number of draws:</source>
        <translation>Anzahl Ziehungen:</translation>
    </message>
    <message>
        <source>Please enter the date of the first draw as yyyy-mm-dd.</source>
        <translation>Bitte geben Sie das Datum der ersten Ziehung als JJJJ-MM-TT ein.</translation>
    </message>
</context>
<context>
    <name>kw::app::FilterColumn</name>
    <message>
        <source>Wrong: a combination that fails this option stays, counted one wrong; with Wrongs allowed &lt;= ticked, a combination with more wrongs than it allows goes.</source>
        <translation>Fehler: Eine Kombination, die diese Option nicht erfüllt, bleibt und zählt einen Fehler; ist Fehler erlaubt &lt;= angekreuzt, fällt eine Kombination mit mehr Fehlern als erlaubt heraus.</translation>
    </message>
    <message>
        <source>Filter%1</source>
        <translation>Filter%1</translation>
    </message>
    <message>
        <source>Wrongs allowed &lt;=</source>
        <translation>Fehler erlaubt &lt;=</translation>
    </message>
    <message>
        <source>Removes the combinations that fail more of the options with Wrong ticked than this many.</source>
        <translation>Entfernt die Kombinationen, die mehr Optionen mit angekreuztem Fehler nicht erfüllen, als hier steht.</translation>
    </message>
    <message>
        <source>Filter &gt;&gt;</source>
        <translation>Filtern &gt;&gt;</translation>
    </message>
    <message>
        <source>2) Filter</source>
        <translation>2) Filter</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Filteroption</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Latest:</source>
        <translation>Letzte:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Reset Filter Option (&amp;R)</source>
        <translation>Filter zurücksetzen (&amp;Z)</translation>
    </message>
    <message>
        <source>Save Filter Option (&amp;S)</source>
        <translation>Filter speichern (&amp;S)</translation>
    </message>
    <message>
        <source>Open Filter Option (&amp;O)</source>
        <translation>Filter öffnen (&amp;F)</translation>
    </message>
    <message>
        <source>Backtest Filter Option (&amp;B)</source>
        <translation>Backtest der Filter (&amp;B)</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Filter speichern</translation>
    </message>
    <message>
        <source>*.sfl</source>
        <translation>*.sfl</translation>
    </message>
    <message>
        <source>Open Filter</source>
        <translation>Filter öffnen</translation>
    </message>
</context>
<context>
    <name>kw::app::FiltrationPanel</name>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 Tipp</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 Tipps</translation>
    </message>
    <message>
        <source>%L1 combination</source>
        <translation>%L1 Kombination</translation>
    </message>
    <message>
        <source>%L1 combinations</source>
        <translation>%L1 Kombinationen</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 Ziehung</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 Ziehungen</translation>
    </message>
    <message>
        <source>Selecting numbers...</source>
        <translation>Zahlen werden ausgewählt...</translation>
    </message>
    <message>
        <source>Filtering...</source>
        <translation>Wird gefiltert...</translation>
    </message>
    <message>
        <source>The filters keep none of the %1.
Empty the result?</source>
        <translation>Die Filter behalten keine der %1.
Das Ergebnis leeren?</translation>
    </message>
    <message>
        <source>The result stays: the filters keep none of its combinations</source>
        <translation>Das Ergebnis bleibt: Die Filter behalten keine seiner Kombinationen</translation>
    </message>
    <message>
        <source>Kept %L1 of %2</source>
        <translation>%L1 von %2 behalten</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Filterergebnis speichern</translation>
    </message>
    <message>
        <source>*.txt</source>
        <translation>*.txt</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>This operation will replace the result in the grid.
Do you really want to continue?</source>
        <translation>Dieser Vorgang ersetzt das Ergebnis in der Tabelle.
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Open Results</source>
        <translation>Ergebnis öffnen</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Ergebnisdateien (*.txt);;Kombinationsdateien (*)</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Wird geöffnet...</translation>
    </message>
    <message>
        <source>The game has no draws to check the tickets against.</source>
        <translation>Das Spiel hat keine Ziehungen, mit denen sich die Tipps vergleichen ließen.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Check of %1</source>
        <translation>Prüfung von %1</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Wird gemessen...</translation>
    </message>
    <message>
        <source>Coverage of a pool of %1 numbers by %2</source>
        <translation>Abdeckung eines Pools von %1 Zahlen durch %2</translation>
    </message>
    <message>
        <source>Save Uncovered Draws</source>
        <translation>Nicht abgedeckte Ziehungen speichern</translation>
    </message>
    <message>
        <source>Coverage of %1 by %2</source>
        <translation>Abdeckung von %1 durch %2</translation>
    </message>
    <message>
        <source>Wrote %1 that no ticket matches in %2 numbers to %3</source>
        <translation>%1, die kein Tipp in %2 Zahlen trifft, nach %3 geschrieben</translation>
    </message>
    <message>
        <source>Reading the tickets...</source>
        <translation>Die Tipps werden gelesen...</translation>
    </message>
    <message>
        <source>the Filtration result</source>
        <translation>das Filterergebnis</translation>
    </message>
    <message>
        <source>The game has no draws to test the filter options on.</source>
        <translation>Das Spiel hat keine Ziehungen, an denen sich die Filteroptionen testen ließen.</translation>
    </message>
    <message>
        <source>Backtesting...</source>
        <translation>Backtest läuft...</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last draw</source>
        <translation>Backtest der Filteroptionen an der letzten Ziehung</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last %1 draws</source>
        <translation>Backtest der Filteroptionen an den letzten %1 Ziehungen</translation>
    </message>
</context>
<context>
    <name>kw::app::FrequencyPanel</name>
    <message>
        <source>Order Default(&amp;D)</source>
        <translation>Standardreihenfolge(&amp;S)</translation>
    </message>
    <message>
        <source>Order by Amount(&amp;A)</source>
        <translation>Nach Anzahl(&amp;A)</translation>
    </message>
    <message>
        <source>Order by Probability(&amp;P)</source>
        <translation>Nach Wahrscheinlichkeit(&amp;W)</translation>
    </message>
    <message>
        <source>Order by Difference(&amp;O)</source>
        <translation>Nach Differenz(&amp;D)</translation>
    </message>
    <message>
        <source>Order by Now Miss(&amp;N)</source>
        <translation>Nach aktueller Pause(&amp;P)</translation>
    </message>
    <message>
        <source>Only the numbers whose adjusted p is below %1</source>
        <translation>Nur Zahlen mit korrigiertem p unter %1</translation>
    </message>
    <message>
        <source>Shade by p</source>
        <translation>Nach p färben</translation>
    </message>
    <message>
        <source>Note: Order by right button</source>
        <translation>Hinweis: Sortieren mit rechter Maustaste</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Lists only the numbers drawn more or less often than chance alone explains</source>
        <translation>Listet nur die Zahlen, die öfter oder seltener gezogen wurden, als der Zufall allein erklärt</translation>
    </message>
    <message>
        <source>The number whose companions are listed</source>
        <translation>Die Zahl, deren Begleiter aufgelistet werden</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Deeper colours for pairs further from chance (by their p) rather than for larger differences</source>
        <translation>Kräftigere Farben für Paare, die weiter vom Zufall abweichen (nach ihrem p), statt für größere Differenzen</translation>
    </message>
</context>
<context>
    <name>kw::app::GameDialog</name>
    <message>
        <source>of 1 to</source>
        <translation>aus 1 bis</translation>
    </message>
    <message>
        <source>Short name:</source>
        <translation>Kürzel:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Main numbers:</source>
        <translation>Hauptzahlen:</translation>
    </message>
    <message>
        <source>Bonus numbers:</source>
        <translation>Zusatzzahlen:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Zweite Trommel:</translation>
    </message>
    <message>
        <source>Bonus numbers come from the drum of the main numbers; a second drum has numbers of its own (Powerball: 5 of 1 to 69, a second drum of 1 of 1 to 26).</source>
        <translation>Zusatzzahlen kommen aus der Trommel der Hauptzahlen; eine zweite Trommel hat eigene Zahlen (Powerball: 5 aus 1 bis 69, eine zweite Trommel mit 1 aus 1 bis 26).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Spiel hinzufügen</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Spiel bearbeiten</translation>
    </message>
</context>
<context>
    <name>kw::app::GoldenNumberDialog</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Golden Number Option</source>
        <translation>Auswahl: Goldzahlen</translation>
    </message>
    <message>
        <source>[Number Select]</source>
        <translation>[Zahlenauswahl]</translation>
    </message>
    <message>
        <source>[Condition]</source>
        <translation>[Bedingung]</translation>
    </message>
    <message>
        <source>&lt;= Correct Count &lt;=</source>
        <translation>&lt;= Anzahl Treffer &lt;=</translation>
    </message>
    <message>
        <source>Please select at least one number.</source>
        <translation>Bitte wählen Sie mindestens eine Zahl.</translation>
    </message>
</context>
<context>
    <name>kw::app::HelpWindow</name>
    <message>
        <source>Kestrelwing Help</source>
        <translation>Kestrelwing-Hilfe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The manual is missing&lt;/h2&gt;&lt;p&gt;Its pages belong in the folder &lt;b&gt;%1&lt;/b&gt;, which has no &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Das Handbuch fehlt&lt;/h2&gt;&lt;p&gt;Seine Seiten gehören in den Ordner &lt;b&gt;%1&lt;/b&gt;, in dem &lt;b&gt;%2&lt;/b&gt; fehlt.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>kw::app::JobRunner</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>kw::app::LotterySetDialog</name>
    <message>
        <source>%1 numbers of 1 to %2</source>
        <translation>%1 Zahlen aus 1 bis %2</translation>
    </message>
    <message>
        <source>, 1 bonus number from the same drum</source>
        <translation>, 1 Zusatzzahl aus derselben Trommel</translation>
    </message>
    <message>
        <source>, %1 bonus numbers from the same drum</source>
        <translation>, %1 Zusatzzahlen aus derselben Trommel</translation>
    </message>
    <message>
        <source>, %1 of a second drum of 1 to %2</source>
        <translation>, %1 aus einer zweiten Trommel mit 1 bis %2</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Lotterie wählen</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Lottery Name</source>
        <translation>Lotterie</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Kugeln</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Newest Draw</source>
        <translation>Neueste Ziehung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Game...</source>
        <translation>Spiel hinzufügen...</translation>
    </message>
    <message>
        <source>Edit Game...</source>
        <translation>Spiel bearbeiten...</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Lottery:</source>
        <translation>Lotterie:</translation>
    </message>
    <message>
        <source>no draws yet: import or update</source>
        <translation>noch keine Ziehungen: importieren oder aktualisieren</translation>
    </message>
</context>
<context>
    <name>kw::app::MainWindow</name>
    <message>
        <source>1 damaged draw left out</source>
        <translation>1 beschädigte Ziehung ausgelassen</translation>
    </message>
    <message>
        <source>%L1 damaged draws left out</source>
        <translation>%L1 beschädigte Ziehungen ausgelassen</translation>
    </message>
    <message>
        <source>My Lottery &gt; Import Draws or Tools &gt; Update from Official Results</source>
        <translation>Meine Lotterie &gt; Ziehungen importieren oder Extras &gt; Offizielle Ergebnisse abrufen</translation>
    </message>
    <message>
        <source>Newest draw %1, %L2 days ago - Tools &gt; Update from Official Results</source>
        <translation>Neueste Ziehung %1, vor %L2 Tagen - Extras &gt; Offizielle Ergebnisse abrufen</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberBoxes</name>
    <message>
        <source>Numbers:</source>
        <translation>Zahlen:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Zusatzzahl:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Zweite Trommel:</translation>
    </message>
    <message>
        <source>Bonus number %1 of the draw, 01 to %2</source>
        <translation>Zusatzzahl %1 der Ziehung, 01 bis %2</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberEntryDialog</name>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46</source>
        <translation>Bitte geben Sie die gezogenen Zahlen in dieser Form ein: 01,06,12,20,31,46</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus number as 07</source>
        <translation>Bitte geben Sie die gezogenen Zahlen in dieser Form ein: 01,06,12,20,31,46, und die Zusatzzahl als 07</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus numbers as 07 and 12</source>
        <translation>Bitte geben Sie die gezogenen Zahlen in dieser Form ein: 01,06,12,20,31,46, und die Zusatzzahlen als 07 und 12</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Drawings:</source>
        <translation>Zahlen:</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Neu hinzufügen</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Zahlen bearbeiten</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberUnitsDialog</name>
    <message>
        <source>Wrong</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Auswahl: Endziffern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Count of Number Units Option:</source>
        <translation>Anzahl der Endziffer-Optionen:</translation>
    </message>
    <message>
        <source>Digits [select from 0 to 9]:</source>
        <translation>Ziffern [aus 0 bis 9 wählen]:</translation>
    </message>
    <message>
        <source>Count of different digits:</source>
        <translation>Anzahl verschiedener Ziffern:</translation>
    </message>
    <message>
        <source>Please enter the digits.</source>
        <translation>Bitte geben Sie die Ziffern ein.</translation>
    </message>
    <message>
        <source>There can be at most 10 options.</source>
        <translation>Es sind höchstens 10 Optionen möglich.</translation>
    </message>
    <message>
        <source>Please tick how many of the digits may appear in the draw.</source>
        <translation>Bitte kreuzen Sie an, wie viele der Ziffern in der Ziehung vorkommen dürfen.</translation>
    </message>
</context>
<context>
    <name>kw::app::OddsDialog</name>
    <message>
        <source>Odds: %1</source>
        <translation>Gewinnchancen: %1</translation>
    </message>
    <message>
        <source>Tickets from a File...</source>
        <translation>Tipps aus Datei...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>The odds of the tickets of a result file played together on one draw</source>
        <translation>Die Gewinnchancen der Tipps einer Ergebnisdatei, zusammen in einer Ziehung gespielt</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Tipps öffnen</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Ergebnisdateien (*.txt);;Kombinationsdateien (*)</translation>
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
        <translation>Alle Spiele mit einer Quelle</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>Aus Datei...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Update from Official Results</source>
        <translation>Offizielle Ergebnisse abrufen</translation>
    </message>
    <message>
        <source>Import a results file saved from the operator&apos;s site into %1</source>
        <translation>Eine von der Website des Betreibers gespeicherte Ergebnisdatei in %1 importieren</translation>
    </message>
    <message>
        <source>Ends the update, storing the draws read so far</source>
        <translation>Beendet die Aktualisierung und speichert die bisher gelesenen Ziehungen</translation>
    </message>
    <message>
        <source>The draws the lottery operators have published and the database lacks are added.</source>
        <translation>Die Ziehungen, die die Lotteriebetreiber veröffentlicht haben und die der Datenbank fehlen, werden hinzugefügt.</translation>
    </message>
    <message>
        <source>The current game: %1</source>
        <translation>Das aktuelle Spiel: %1</translation>
    </message>
    <message>
        <source>The current game: %1 (no source)</source>
        <translation>Das aktuelle Spiel: %1 (keine Quelle)</translation>
    </message>
    <message>
        <source>Fetch the results of:</source>
        <translation>Ergebnisse abrufen für:</translation>
    </message>
    <message>
        <source>No game has a source of official results.</source>
        <translation>Kein Spiel hat eine Quelle offizieller Ergebnisse.</translation>
    </message>
    <message>
        <source>Save the results file from the operator&apos;s site with a browser</source>
        <translation>Speichern Sie die Ergebnisdatei von der Website des Betreibers mit einem Browser</translation>
    </message>
    <message>
        <source>Open %1 in a browser and save the file</source>
        <translation>Öffnen Sie %1 in einem Browser und speichern Sie die Datei</translation>
    </message>
    <message>
        <source>%1, then choose From a file... to import it into %2.</source>
        <translation>%1, dann wählen Sie „Aus Datei...“, um sie in %2 zu importieren.</translation>
    </message>
    <message>
        <source>%1, switch to %2 and choose From a file... to import it.</source>
        <translation>%1, wechseln Sie zu %2 und wählen Sie „Aus Datei...“, um sie zu importieren.</translation>
    </message>
    <message>
        <source>%1: added %2 from a file</source>
        <translation>%1: %2 aus einer Datei hinzugefügt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kw::app::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>A new language shows from the next start of the program.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start des Programms.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
</context>
<context>
    <name>kw::app::PairHeatMap</name>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4, p = %5</source>
        <translation>%1: %2-mal gezogen, %3 erwartet, Differenz %4, p = %5</translation>
    </message>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4</source>
        <translation>%1: %2-mal gezogen, %3 erwartet, Differenz %4</translation>
    </message>
</context>
<context>
    <name>kw::app::PlayTicketsDialog</name>
    <message>
        <source>Play These Tickets</source>
        <translation>Diese Tipps spielen</translation>
    </message>
    <message>
        <source>The %L1 tickets of the result go into My Tickets, played for:</source>
        <translation>Die %L1 Tipps des Ergebnisses kommen in Meine Tipps, gespielt für:</translation>
    </message>
</context>
<context>
    <name>kw::app::PrizesEditor</name>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Save Prizes</source>
        <translation>Gewinne speichern</translation>
    </message>
    <message>
        <source>The prize tiers the tickets are scored at, as the operator of the game named pays them</source>
        <translation>Die Gewinnklassen, nach denen die Tipps gewertet werden, wie der Betreiber des genannten Spiels sie auszahlt</translation>
    </message>
    <message>
        <source>Prize tiers:</source>
        <translation>Gewinnklassen:</translation>
    </message>
    <message>
        <source>Ticket price:</source>
        <translation>Preis je Tipp:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 %2 is not an amount with at most two decimals.</source>
        <translation>%1 %2 ist kein Betrag mit höchstens zwei Nachkommastellen.</translation>
    </message>
    <message>
        <source>The ticket price</source>
        <translation>Der Preis je Tipp</translation>
    </message>
    <message>
        <source>The prize of %1</source>
        <translation>Der Gewinn für %1</translation>
    </message>
</context>
<context>
    <name>kw::app::ProgressWindow</name>
    <message>
        <source>Selecting...</source>
        <translation>Auswahl läuft...</translation>
    </message>
</context>
<context>
    <name>kw::app::RangeSelector</name>
    <message>
        <source> Range Option </source>
        <translation> Zeitraum </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
</context>
<context>
    <name>kw::app::ResultColumn</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>How many numbers the tickets share with the draws</source>
        <translation>Wie viele Zahlen die Tipps mit den Ziehungen gemeinsam haben</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Open Filter Result (&amp;O)</source>
        <translation>Filterergebnis öffnen (&amp;F)</translation>
    </message>
    <message>
        <source>Wheel Coverage (&amp;W)</source>
        <translation>Systemabdeckung (&amp;S)</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws (&amp;D)...</source>
        <translation>Systemabdeckung gewählter Ziehungen (&amp;G)...</translation>
    </message>
    <message>
        <source>Play These Tickets...</source>
        <translation>Diese Tipps spielen...</translation>
    </message>
    <message>
        <source>Odds of These Tickets...</source>
        <translation>Gewinnchancen dieser Tipps...</translation>
    </message>
    <message>
        <source>What the tickets of the result can win together on one draw</source>
        <translation>Was die Tipps des Ergebnisses zusammen in einer Ziehung gewinnen können</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>3) Result</source>
        <translation>3) Ergebnis</translation>
    </message>
</context>
<context>
    <name>kw::app::SelectColumn</name>
    <message>
        <source>Select Mode:</source>
        <translation>Auswahlmodus:</translation>
    </message>
    <message>
        <source>Select &gt;&gt;</source>
        <translation>Auswählen &gt;&gt;</translation>
    </message>
    <message>
        <source>1) Select</source>
        <translation>1) Auswahl</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>[ Number Select ]</source>
        <translation>[ Zahlenauswahl ]</translation>
    </message>
    <message>
        <source>Selected Count: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Main Numbers</source>
        <translation>Hauptzahlen</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Zweite Trommel</translation>
    </message>
    <message>
        <source>Every pick</source>
        <translation>Jede Wahl</translation>
    </message>
    <message>
        <source>Picks in turn</source>
        <translation>Reihum</translation>
    </message>
    <message>
        <source>A random pick</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>How the second drum&apos;s numbers go onto the tickets: every pick of the second pool with each combination, the picks in turn, or a random pick for each combination</source>
        <translation>Wie die Zahlen der zweiten Trommel auf die Tipps kommen: jede Wahl aus dem zweiten Pool mit jeder Kombination, die Wahlen reihum oder eine zufällige Wahl für jede Kombination</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Reset Select Option (&amp;R)</source>
        <translation>Auswahl zurücksetzen (&amp;Z)</translation>
    </message>
    <message>
        <source>Save Select Option (&amp;S)</source>
        <translation>Auswahl speichern (&amp;S)</translation>
    </message>
    <message>
        <source>Open Select Option (&amp;O)</source>
        <translation>Auswahl öffnen (&amp;F)</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Goldzahlen</translation>
    </message>
    <message>
        <source>No group yet</source>
        <translation>Noch keine Gruppe</translation>
    </message>
    <message>
        <source>The groups of golden numbers that Select &gt;&gt; keeps combinations of; Set, or a click here, chooses them</source>
        <translation>Die Gruppen von Goldzahlen, deren Kombinationen Auswählen &gt;&gt; behält; Wahl oder ein Klick hier wählt sie</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Num Count:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Zufallstipps</translation>
    </message>
    <message>
        <source>In Results</source>
        <translation>Aus Ergebnis</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Design Wheel...</source>
        <translation>System entwerfen...</translation>
    </message>
    <message>
        <source>A wheel of its own for the pool: with key numbers, only for the draws the filters keep, or repairing the tickets on show</source>
        <translation>Ein eigenes System für den Pool: mit Bankzahlen, nur für die Ziehungen, die die Filter behalten, oder als Reparatur der gezeigten Tipps</translation>
    </message>
    <message>
        <source>With a wheel, we suggest</source>
        <translation>Mit einem System empfehlen wir,</translation>
    </message>
    <message>
        <source>using no other filters.</source>
        <translation>keine weiteren Filter zu nutzen.</translation>
    </message>
    <message>
        <source>Select1</source>
        <translation>Auswahl1</translation>
    </message>
    <message>
        <source>Select2</source>
        <translation>Auswahl2</translation>
    </message>
    <message>
        <source>Golden Num Option</source>
        <translation>Auswahl: Goldzahlen</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message>
        <source>*.sfs</source>
        <translation>*.sfs</translation>
    </message>
    <message>
        <source>Open Selection</source>
        <translation>Auswahl öffnen</translation>
    </message>
</context>
<context>
    <name>kw::app::SplashWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>kw::app::StatisticsPanel</name>
    <message>
        <source> Legend </source>
        <translation> Legende </translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Tatsächliche Anzahl</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Erwartete Anzahl</translation>
    </message>
</context>
<context>
    <name>kw::app::TicketsWindow</name>
    <message>
        <source>Add Tickets...</source>
        <translation>Tipps hinzufügen...</translation>
    </message>
    <message>
        <source>Delete Tickets...</source>
        <translation>Tipps löschen...</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Bericht speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>My Tickets: %1</source>
        <translation>Meine Tipps: %1</translation>
    </message>
    <message>
        <source>Tickets Played</source>
        <translation>Gespielte Tipps</translation>
    </message>
    <message>
        <source>Price and Prizes</source>
        <translation>Preis und Gewinne</translation>
    </message>
    <message>
        <source>Writes the book as CSV, a row per draw played, then the totals</source>
        <translation>Schreibt das Tippbuch als CSV, eine Zeile je gespielter Ziehung, dann die Summen</translation>
    </message>
    <message>
        <source>Deletes the tickets chosen under Tickets Played</source>
        <translation>Löscht die unter Gespielte Tipps gewählten Tipps</translation>
    </message>
    <message>
        <source>Spent %1, won %2, balance %3.</source>
        <translation>Ausgegeben %1, gewonnen %2, Saldo %3.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 more that they won was luck.</source>
        <translation> Erwartet war für dieselben Tipps ein Gewinn von insgesamt %1 (%2 je Ziehung): Die %3, die sie mehr gewonnen haben, waren Glück.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 less that they won was luck.</source>
        <translation> Erwartet war für dieselben Tipps ein Gewinn von insgesamt %1 (%2 je Ziehung): Die %3, die sie weniger gewonnen haben, waren Pech.</translation>
    </message>
    <message>
        <source> No prize is set for matching %1, so the tickets won at least that much.</source>
        <translation> Für %1 ist kein Gewinn gesetzt, die Tipps haben also mindestens so viel gewonnen.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source> %L1 plays wait for draws not stored yet.</source>
        <translation> %L1 Spiele warten auf noch nicht gespeicherte Ziehungen.</translation>
    </message>
    <message>
        <source>Choose the tickets to delete under Tickets Played.</source>
        <translation>Wählen Sie unter Gespielte Tipps die Tipps, die gelöscht werden sollen.</translation>
    </message>
    <message>
        <source>Delete the %L1 tickets played from %2 for %3 draws?</source>
        <translation>Die %L1 Tipps löschen, die ab %2 für %3 Ziehungen gespielt wurden?</translation>
    </message>
    <message>
        <source>Save Ticket Report</source>
        <translation>Tippbericht speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source> Saved %1.</source>
        <translation> %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>kw::app::TrendlinePanel</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source> Legend </source>
        <translation> Legende </translation>
    </message>
</context>
<context>
    <name>kw::app::UniverseChoice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Only draws my filters keep</source>
        <translation>Nur Ziehungen, die meine Filter behalten</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Up to three numbers of the pool that every draw, and every ticket, holds</source>
        <translation>Bis zu drei Zahlen des Pools, die jede Ziehung und jeder Tipp enthält</translation>
    </message>
    <message>
        <source>Only the draws inside the pool that Filter &gt;&gt; with the settings of the filter column keeps</source>
        <translation>Nur die Ziehungen innerhalb des Pools, die Filtern &gt;&gt; mit den Einstellungen der Filterspalte behält</translation>
    </message>
    <message>
        <source>Key numbers:</source>
        <translation>Bankzahlen:</translation>
    </message>
    <message>
        <source>Please enter up to three different key numbers of the pool, separated by commas.</source>
        <translation>Bitte geben Sie bis zu drei verschiedene Bankzahlen des Pools ein, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>the draws inside the pool that the filters keep</source>
        <translation>die Ziehungen innerhalb des Pools, die die Filter behalten</translation>
    </message>
    <message>
        <source>every draw inside the pool</source>
        <translation>jede Ziehung innerhalb des Pools</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1 that the filters keep</source>
        <translation>die Ziehungen innerhalb des Pools mit %1, die die Filter behalten</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1</source>
        <translation>die Ziehungen innerhalb des Pools mit %1</translation>
    </message>
</context>
<context>
    <name>kw::app::ValueListDialog</name>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
</context>
<context>
    <name>kw::app::ViewTableDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>kw::app::WheelDesignDialog</name>
    <message>
        <source>Finding the draws to cover ...</source>
        <translation>Die abzudeckenden Ziehungen werden gesucht ...</translation>
    </message>
    <message>
        <source>Making a first wheel ...</source>
        <translation>Ein erstes System wird erstellt ...</translation>
    </message>
    <message>
        <source>Searching for a smaller wheel ...</source>
        <translation>Ein kleineres System wird gesucht ...</translation>
    </message>
    <message>
        <source>Checking the wheel ...</source>
        <translation>Das System wird geprüft ...</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 Ziehung</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 Ziehungen</translation>
    </message>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 Tipp</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 Tipps</translation>
    </message>
    <message>
        <source>Keep the tickets on show and repair</source>
        <translation>Gezeigte Tipps behalten und reparieren</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Entwerfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Design Wheel</source>
        <translation>System entwerfen</translation>
    </message>
    <message>
        <source>The wheel keeps every ticket of the result on show and adds the fewest tickets it can find until the guarantee holds again</source>
        <translation>Das System behält jeden Tipp des gezeigten Ergebnisses und fügt so wenige Tipps hinzu, wie es finden kann, bis die Garantie wieder gilt</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>A pool of %1 numbers.</source>
        <translation>Ein Pool von %1 Zahlen.</translation>
    </message>
    <message>
        <source>Guarantee:</source>
        <translation>Garantie:</translation>
    </message>
    <message>
        <source>Time budget:</source>
        <translation>Zeitbudget:</translation>
    </message>
    <message>
        <source>The guarantee counts the main numbers. The second drum&apos;s numbers join the tickets in turn, as Picks in turn joins them in Select: the first ticket takes the first pick of the second drum, the next ticket the next pick, and after the last pick the first comes again.</source>
        <translation>Die Garantie zählt die Hauptzahlen. Die Zahlen der zweiten Trommel kommen reihum zu den Tipps, wie Reihum sie in der Auswahl verbindet: Der erste Tipp nimmt die erste Wahl der zweiten Trommel, der nächste Tipp die nächste, und nach der letzten Wahl kommt wieder die erste.</translation>
    </message>
    <message>
        <source>%1 to cover; the best wheel so far has %2</source>
        <translation>%1 abzudecken; das bisher beste System hat %2</translation>
    </message>
    <message>
        <source>%1 to cover</source>
        <translation>%1 abzudecken</translation>
    </message>
    <message>
        <source>Stopped before the first wheel was complete; the result on show stays.</source>
        <translation>Gestoppt, bevor das erste System fertig war; das gezeigte Ergebnis bleibt.</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2</source>
        <translation>Ein System aus %1 für %2</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2 (%L3 kept, %L4 added)</source>
        <translation>Ein System aus %1 für %2 (%L3 behalten, %L4 hinzugefügt)</translation>
    </message>
    <message>
        <source>%1, found in %2 s.</source>
        <translation>%1, gefunden in %2 s.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>kw::app::WinningNumberDialog</name>
    <message>
        <source>The draw of %1 was added.</source>
        <translation>Die Ziehung vom %1 wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The draw of %1 was changed.</source>
        <translation>Die Ziehung vom %1 wurde geändert.</translation>
    </message>
    <message>
        <source>Please enter the number.</source>
        <translation>Bitte geben Sie die Zahlen ein.</translation>
    </message>
    <message>
        <source>Please enter the draws.</source>
        <translation>Bitte geben Sie die Ziehung ein.</translation>
    </message>
    <message>
        <source>Please enter the bonus number of the draw.</source>
        <translation>Bitte geben Sie die Zusatzzahl der Ziehung ein.</translation>
    </message>
    <message>
        <source>Please enter both bonus numbers of the draw.</source>
        <translation>Bitte geben Sie beide Zusatzzahlen der Ziehung ein.</translation>
    </message>
    <message>
        <source>Please enter every bonus number of the draw.</source>
        <translation>Bitte geben Sie alle Zusatzzahlen der Ziehung ein.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers, and the %3 differ.</source>
        <translation>Eine Zusatzzahl ist eine Zahl von 01 bis %1, die nicht unter den %2 Zahlen ist, und die %3 sind verschieden.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers.</source>
        <translation>Eine Zusatzzahl ist eine Zahl von 01 bis %1, die nicht unter den %2 Zahlen ist.</translation>
    </message>
    <message>
        <source>The main numbers must be %1 different numbers of 1 to %2.</source>
        <translation>Die Hauptzahlen müssen %1 verschiedene Zahlen von 1 bis %2 sein.</translation>
    </message>
    <message>
        <source>The number of the second drum must be within 1 to %1.</source>
        <translation>Die Zahl der zweiten Trommel muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>The numbers of the second drum must be %1 different numbers of 1 to %2.</source>
        <translation>Die Zahlen der zweiten Trommel müssen %1 verschiedene Zahlen von 1 bis %2 sein.</translation>
    </message>
    <message>
        <source>Please enter the draws correctly.</source>
        <translation>Bitte geben Sie die Ziehung richtig ein.</translation>
    </message>
    <message>
        <source>The date that you want to add has existed.</source>
        <translation>Für dieses Datum ist bereits eine Ziehung gespeichert.</translation>
    </message>
    <message>
        <source>You entered an incorrect draw.</source>
        <translation>Die eingegebene Ziehung ist falsch.</translation>
    </message>
    <message>
        <source>Please enter the date as yyyy-mm-dd.</source>
        <translation>Bitte geben Sie das Datum als JJJJ-MM-TT ein.</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Zahlen bearbeiten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Total Record:</source>
        <translation>Ziehungen gesamt:</translation>
    </message>
    <message>
        <source>Do you really want to delete this number?</source>
        <translation>Möchten Sie diese Ziehung wirklich löschen?</translation>
    </message>
</context>
</TS>
